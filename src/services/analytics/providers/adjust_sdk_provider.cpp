/*
 * Turns messages with JSON arguments into calls on the attribution SDK. An Init message builds the
 * configuration and starts the SDK; the other messages become one tracked event, with revenue
 * fields for a payment. Attribution flows the other way: the SDK's callback publishes it through a
 * subject shared by all providers.
 */
#include "services/analytics/providers/adjust_sdk_provider.h"

#include <exception>

#include "core/ticker/ui_thread.h"
#include "platform/engine/log.h"

namespace bw {

std::string_view messageName(AdjustMessage message) {
    switch (message) {
        case AdjustMessage::Init:
            return "Init";
        case AdjustMessage::Event:
            return "Event";
        case AdjustMessage::RealPayment:
            return "RealPayment";
    }
    return "";
}

// The static is created on first use, so it can be subscribed to before a provider exists or the
// SDK has started.
BehaviorSubjectRepeat<std::optional<devices::AdjustAttribution>>& AdjustSdkProvider::currentAttribution() {
    static BehaviorSubjectRepeat<std::optional<devices::AdjustAttribution>> attribution;
    return attribution;
}

void AdjustSdkProvider::start(const JSONObject& parameters) {
    const bool debug = parameters.getInt("isDebug") > 0;
    devices::AdjustSdkConfig config;
    config.appToken = parameters.getString("appToken").value_or("");
    config.environment = debug ? "sandbox" : "production";
    config.logLevel = debug ? "verbose" : "info";
    // The attribution is copied into the inner lambda because that lambda may run after the SDK's
    // reference has ended; the subject is set on the UI thread.
    config.attributionChanged = [](const devices::AdjustAttribution& attribution) {
        UIThread::switchToUiThread([attribution] { currentAttribution().setValue(attribution); });
    };
    sdk_.start(config);
}

void AdjustSdkProvider::sendMessage(AdjustMessage message, const JSONObject& parameters,
                                    const StatisticsParametersPtr& eventArguments, const std::string& eventName) {
    try {
        if (message == AdjustMessage::Init) {
            start(parameters);
            return;
        }
        devices::AdjustSdkEvent event;
        event.token = parameters.getString("token").value_or("");
        event.eventName = eventName;
        // A payment takes its callback parameters from the JSON and ignores eventArguments;
        // without a "transaction" both id fields are empty strings.
        if (message == AdjustMessage::RealPayment) {
            const std::string transaction = parameters.getString("transaction").value_or("");
            event.revenue = parameters.getFloat("price");
            event.currency = parameters.getString("currency").value_or("");
            event.transactionId = transaction;
            event.callbackParameters = {{"SKU", parameters.getString("productId").value_or("")},
                                        {"transactionId", transaction}};
        } else {
            event.callbackParameters = toStringDictionary(eventArguments);
        }
        sdk_.trackEvent(event);
    } catch (const std::exception& e) {
        engine::Log::exception(std::string("[Adjust] ") + e.what());
    }
}

}  // namespace bw
