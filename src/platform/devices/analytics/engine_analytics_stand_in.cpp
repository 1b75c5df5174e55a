/*
 * Records the engine's analytics calls under one service name; the user id is only written down,
 * not kept or attached to later events.
 */
#include "platform/devices/analytics/engine_analytics_stand_in.h"

namespace bw::devices {

namespace {
constexpr std::string_view kService = "EngineAnalytics";
}

void EngineAnalyticsStandIn::setUserId(const std::string& userId) {
    json::NodePtr fields = json::Node::makeObject();
    fields->asObject()->set("userId", json::Node::makeString(userId));
    recorder_.record(kService, "setUserId", fields);
}

void EngineAnalyticsStandIn::customEvent(const std::string& name, const std::optional<AnalyticsValues>& parameters) {
    json::NodePtr fields = json::Node::makeObject();
    fields->asObject()->set("event", json::Node::makeString(name));
    // The journal keeps no map and an empty map apart: the first writes no "parameters", the
    // second an empty object.
    if (parameters) fields->asObject()->set("parameters", AnalyticsRecorder::toJson(*parameters));
    recorder_.record(kService, "customEvent", fields);
}

}  // namespace bw::devices
