/*
 * Packs messages for the native plug-in into parcels and passes them to the sender given at
 * construction. A plain message is one call of sendMessage. The push token request also needs an
 * answer, so setPushTokenCallback registers a callback first and puts its number in the message;
 * the reply then arrives through that callback.
 */
#include "services/analytics/providers/devtodev_common.h"

#include <exception>

#include "platform/engine/log.h"
#include "record/auth/api_user_id.h"
#include "services/native/native_plugins.h"

namespace bw {

std::string_view messageName(DevToDevMessage message) {
    switch (message) {
        case DevToDevMessage::CustomEvent:
            return "CustomEvent";
        case DevToDevMessage::SetPushTokenCallback:
            return "SetPushTokenCallback";
        case DevToDevMessage::Initialize:
            return "Initialize";
        case DevToDevMessage::LevelUp:
            return "LevelUp";
        case DevToDevMessage::RealPayment:
            return "RealPayment";
        case DevToDevMessage::InAppPurchase:
            return "InAppPurchase";
        case DevToDevMessage::Tutorial:
            return "Tutorial";
        case DevToDevMessage::SetUserData:
            return "SetUserData";
        case DevToDevMessage::InitialUserData:
            return "InitialUserData";
    }
    return "";
}

void DevToDevCommon::sendMessage(DevToDevMessage message, std::optional<JSONObject> parameters,
                                 const StatisticsParametersPtr& eventArguments) {
    try {
        sender_(AnalyticsUtilities::createParcel(messageName(message), std::move(parameters), eventArguments));
    } catch (const std::exception& e) {
        engine::Log::exception(std::string("[DevToDev] ") + e.what());
    }
}

void DevToDevCommon::setPushTokenCallback(bool useNoDevToDevMode, DevToDevPushTokenCallback callback) {
    const std::int32_t number =
        NativePlugins::current().callbacks.registerCallback([callback = std::move(callback)](const SdkParcel& reply) {
            // A reply without arguments, without a token or with an empty one ends the same way:
            // callback(false, none). A token "abc" gives callback(true, "abc"), while the log gets
            // just the masked form.
            std::optional<std::string> token;
            if (reply.arguments) token = reply.arguments->getString("token");
            engine::Log::log("Receive push token: " + ApiUserId::maskedDeviceId(token.value_or("")));
            const bool success = token && !token->empty();
            // An empty callback is allowed: the reply is then just logged.
            if (callback) callback(success, success ? token : std::nullopt);
        });
    JSONObject arguments;
    arguments.set("callback", number);
    arguments.set("forcedMode", useNoDevToDevMode ? 1 : 0);
    sendMessage(DevToDevMessage::SetPushTokenCallback, arguments, nullptr);
}

}  // namespace bw
