#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/devices/analytics/delta_dna_sdk_stand_in.h"
#include "services/analytics/statistics_parameters.h"

namespace bw {

// The thin wrapper over the DeltaDNA SDK: starts it for a player, turns parameter lists into SDK events and keeps
// tracked events until the SDK has started. Everything is dropped while the build's switch is off or the
// analytics facade does not report. Main thread.
class DeltaDnaSdk {
public:
    struct Config {
        std::string developmentKey;
        std::string productionKey;
        std::string collectEndpoint;
        std::string engageEndpoint;
        bool isDebug = false;
        bool debugOutput = false;
    };

    static DeltaDnaSdk& Instance();
    // The build's switch "deltaDnaReporting".
    static bool isEnabled();
    // From the settings "deltaDna.*"; debug in development builds.
    static Config configFromSettings();
    // Tests: a fresh wrapper over the SDK (none: the installed plug-ins' one).
    static void resetForTests(devices::DeltaDnaSdkStandIn* sdk = nullptr);

    void setConfig(Config config) { config_ = std::move(config); }
    bool isStarted() const { return isStarted_; }
    std::size_t pendingCount() const { return pendingEvents_.size(); }

    void start(const std::string& userId);
    void trackEvent(const std::string& name, const StatisticsParametersPtr& data);
    devices::DeltaDnaEvent createEvent(const std::string& name, const StatisticsParametersPtr& data) const;
    void sendCustomEvent(const devices::DeltaDnaEvent& event);

private:
    devices::DeltaDnaSdkStandIn* sdk() const;
    bool canSend() const;

    Config config_;
    std::vector<std::function<void()>> pendingEvents_;
    bool isStarted_ = false;
    devices::DeltaDnaSdkStandIn* sdk_ = nullptr;
};

}  // namespace bw
