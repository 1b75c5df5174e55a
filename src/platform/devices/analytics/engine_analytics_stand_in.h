#pragma once

#include <optional>
#include <string>

#include "platform/devices/analytics/analytics_recorder.h"

namespace bw::devices {

// The engine's own analytics service: custom events with an optional parameter map, and the user id.
class EngineAnalyticsStandIn {
public:
    explicit EngineAnalyticsStandIn(AnalyticsRecorder& recorder) : recorder_(recorder) {}

    void setUserId(const std::string& userId);
    void customEvent(const std::string& name, const std::optional<AnalyticsValues>& parameters = std::nullopt);

private:
    AnalyticsRecorder& recorder_;
};

}  // namespace bw::devices
