#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "platform/devices/analytics/analytics_recorder.h"

namespace bw::devices {

// The install attribution the attribution service reports.
struct AdjustAttribution {
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
};

struct AdjustSdkConfig {
    std::string appToken;
    // "sandbox" or "production".
    std::string environment;
    // "info" or "verbose".
    std::string logLevel;
    // Called from a worker thread.
    std::function<void(const AdjustAttribution&)> attributionChanged;
};

// One tracked event. The journal names the event, never its token.
struct AdjustSdkEvent {
    std::string token;
    std::string eventName;
    std::optional<double> revenue;
    std::string currency;
    std::optional<std::string> transactionId;
    std::map<std::string, std::string> callbackParameters;
};

// The attribution service's SDK as the game sees it: starts, tracks events and revenue, and reports the scripted
// attribution once after the start, from a worker thread (joined before the next start and at destruction).
class AdjustSdkStandIn {
public:
    explicit AdjustSdkStandIn(AnalyticsRecorder& recorder) : recorder_(recorder) {}
    ~AdjustSdkStandIn();
    AdjustSdkStandIn(const AdjustSdkStandIn&) = delete;
    AdjustSdkStandIn& operator=(const AdjustSdkStandIn&) = delete;

    // The attribution reported after a start; none reports nothing.
    std::optional<AdjustAttribution> scriptedAttribution;

    void start(const AdjustSdkConfig& config);
    void trackEvent(const AdjustSdkEvent& event);
    // Waits for the attribution report of the last start.
    void join();

private:
    AnalyticsRecorder& recorder_;
    std::thread reporter_;
};

}  // namespace bw::devices
