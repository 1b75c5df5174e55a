#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_object.h"
#include "game/economy/wallet/in_app_product.h"
#include "services/analytics/statistics_parameters.h"
#include "services/native/sdk_parcel.h"

namespace bw {

// Hands a parcel to a native analytics plug-in.
using AnalyticsParcelSender = std::function<void(const SdkParcel& parcel)>;

// The builders of the native analytics plug-ins' parcels.
class AnalyticsUtilities {
public:
    static constexpr std::string_view kJavaMethod = "processParcel";

    // {"method", "arguments" when given, "data": {"list": pairs} when parameters are given}.
    static SdkParcel createParcel(std::string_view methodName, std::optional<JSONObject> arguments,
                                  const StatisticsParametersPtr& additionalParameters);
    // None for absent parameters, else {"list": the pairs}.
    static std::optional<JSONObject> convertToJson(const StatisticsParametersPtr& parameters);
    // Sends to the plug-in class's "processParcel" through the installed native plug-ins (failures are logged
    // there and dropped).
    static AnalyticsParcelSender androidSender(std::string javaClassName);

    // The arguments' JSON text with the services' keys and tokens shown as "***" (for debug lines).
    static std::string maskedText(const JSONObject& arguments);

    // The amount's shortest decimal text followed directly by the currency code: 4.99 in USD gives "4.99USD".
    static std::string priceText(const InAppPrice& price);
    static std::string amountText(double amount);
    // The low 32 bits, read as a signed number.
    static std::int32_t lowBits(std::int64_t value) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
};

}  // namespace bw
