/*
 * Packs a method name, its arguments and the statistics parameters into a parcel, makes the
 * function that passes parcels to a Java class, and formats arguments and prices as text.
 */
#include "services/analytics/analytics_utilities.h"

#include <array>
#include <charconv>

#include "services/native/native_plugins.h"

namespace bw {

SdkParcel AnalyticsUtilities::createParcel(std::string_view methodName, std::optional<JSONObject> arguments,
                                           const StatisticsParametersPtr& additionalParameters) {
    SdkParcel parcel;
    parcel.methodName = std::string(methodName);
    parcel.arguments = std::move(arguments);
    parcel.data = convertToJson(additionalParameters);
    return parcel;
}

std::optional<JSONObject> AnalyticsUtilities::convertToJson(const StatisticsParametersPtr& parameters) {
    if (!parameters) return std::nullopt;
    JSONObject data;
    data.set("list", parameters->toJsonArray());
    return data;
}

AnalyticsParcelSender AnalyticsUtilities::androidSender(std::string javaClassName) {
    // The lambda owns the class name and asks for the plug-ins at each send, so it can be made
    // before they are installed.
    return [javaClassName = std::move(javaClassName)](const SdkParcel& parcel) {
        NativePlugins::current().android.sendParcel(javaClassName, std::string(kJavaMethod), parcel);
    };
}

std::string AnalyticsUtilities::maskedText(const JSONObject& arguments) {
    // Masking works on a copy parsed from the text, so the arguments to be sent keep their real
    // values.
    JSONObject shown = JSONObject::createFromString(arguments.ToString());
    for (const char* secret : {"token", "appToken", "appId", "apiKey", "appKey"})
        if (shown.hasKey(secret)) shown.set(secret, "***");
    return shown.ToString();
}

std::string AnalyticsUtilities::amountText(double amount) {
    std::array<char, 32> buffer{};
    // to_chars writes no closing zero, so result.ptr marks the end; 32 characters hold the
    // shortest text of any double. 5.0 gives "5" and 100000.0 gives "1e+05".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount);
    return std::string(buffer.data(), result.ptr);
}

std::string AnalyticsUtilities::priceText(const InAppPrice& price) {
    return amountText(price.amount) + price.currency;
}

}  // namespace bw
