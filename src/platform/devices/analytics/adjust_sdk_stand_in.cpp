/*
 * Turns SDK calls into journal records through the recorder and plays the scripted attribution
 * back on a thread of its own, so a start returns without waiting for its own report.
 */
#include "platform/devices/analytics/adjust_sdk_stand_in.h"

namespace bw::devices {

namespace {

constexpr std::string_view kService = "Adjust";

json::NodePtr text(std::string_view value) {
    return json::Node::makeString(value);
}

}  // namespace

AdjustSdkStandIn::~AdjustSdkStandIn() {
    join();
}

void AdjustSdkStandIn::join() {
    // Joining a thread that is not joinable throws, hence the check; it also makes repeated calls
    // harmless. Do not call this from the attribution callback, which runs on the very thread
    // being waited for.
    if (reporter_.joinable()) reporter_.join();
}

void AdjustSdkStandIn::start(const AdjustSdkConfig& config) {
    // Assigning to a std::thread that is still joinable terminates the program, so the last
    // reporter has to end first.
    join();
    json::NodePtr fields = json::Node::makeObject();
    fields->asObject()->set("appToken", text(config.appToken));
    fields->asObject()->set("environment", text(config.environment));
    fields->asObject()->set("logLevel", text(config.logLevel));
    recorder_.record(kService, "start", fields);
    if (!scriptedAttribution || !config.attributionChanged) return;
    // The thread holds its own copies, so it does not depend on config or on later changes to
    // scriptedAttribution.
    reporter_ =
        std::thread([attribution = *scriptedAttribution, report = config.attributionChanged] { report(attribution); });
}

void AdjustSdkStandIn::trackEvent(const AdjustSdkEvent& event) {
    json::NodePtr fields = json::Node::makeObject();
    json::Object& object = *fields->asObject();
    object.set("event", text(event.eventName));
    // The currency is written only together with a revenue.
    if (event.revenue) {
        object.set("revenue", json::Node::makeNumber(json::Number::fromDouble(*event.revenue)));
        object.set("currency", text(event.currency));
    }
    if (event.transactionId) object.set("transactionId", text(*event.transactionId));
    AnalyticsValues parameters;
    for (const auto& [key, value] : event.callbackParameters) parameters.emplace(key, value);
    object.set("callbackParameters", AnalyticsRecorder::toJson(parameters));
    recorder_.record(kService, "trackEvent", fields);
}

}  // namespace bw::devices
