#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/analytics/analytics_utilities.h"

namespace bw {

enum class DevToDevMessage {
    CustomEvent = 0,
    SetPushTokenCallback = 1,
    Initialize = 2,
    LevelUp = 3,
    RealPayment = 4,
    InAppPurchase = 5,
    Tutorial = 6,
    SetUserData = 7,
    InitialUserData = 8,
};

std::string_view messageName(DevToDevMessage message);

using DevToDevPushTokenCallback = std::function<void(bool isSuccess, const std::optional<std::string>& token)>;

// The message layer of the native DevToDev plug-in: each message is a parcel whose "method" is its name.
class DevToDevCommon {
public:
    static constexpr std::string_view JAVA_CLASS_NAME = "com/ploxa/analytics/devtodev/UDevToDev";

    explicit DevToDevCommon(
        AnalyticsParcelSender sender = AnalyticsUtilities::androidSender(std::string(JAVA_CLASS_NAME)))
        : sender_(std::move(sender)) {}

    // A failure of building or sending the parcel is logged as an exception.
    void sendMessage(DevToDevMessage message, std::optional<JSONObject> parameters,
                     const StatisticsParametersPtr& eventArguments);
    // Registers a reply callback with the installed plug-ins and sends "SetPushTokenCallback"; the reply's
    // "arguments" "token" is logged masked and handed on (success: a token that is not empty).
    void setPushTokenCallback(bool useNoDevToDevMode, DevToDevPushTokenCallback callback);

private:
    AnalyticsParcelSender sender_;
};

}  // namespace bw
