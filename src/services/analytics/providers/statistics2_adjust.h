#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/providers/adjust_sdk_provider.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

// Reports the configured milestone events and real-money revenue to the attribution service.
class Statistics2_Adjust : public EmptyStatisticsProvider {
public:
    static constexpr std::string_view EVENT_ID_REAL_PAYMENT = "adjust:real_payment";
    static constexpr std::string_view TOKEN_KEY = "token";

    struct EventConfig {
        std::string eventName;
        std::string token;
        bool sendParameters = false;
    };
    struct Config {
        bool isDebug = false;
        std::string appToken;
        std::vector<EventConfig> events;
    };

    // From the build settings (debug in development builds).
    static Config configFromSettings();

    // Starts the SDK and becomes the last instance.
    Statistics2_Adjust(const Config& config, devices::AdjustSdkStandIn& sdk);
    ~Statistics2_Adjust() override;

    // The milestone events: the given parameters always go along. Nothing without a provider, a configured name
    // or its token.
    static void logDirectEvent(const std::string& name, const StatisticsParametersPtr& statisticsParameters,
                               std::optional<JSONObject> payload = std::nullopt);
    std::optional<std::string> getTokenIdForEvent(const std::string& name) const;

    void logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) override;
    // Needs a configured token and a price; no store record sends an empty transaction id.
    void logRealMoneyPayment(const RealMoneyPayment& payment) override;

private:
    void send(AdjustMessage message, const JSONObject& arguments, const StatisticsParametersPtr& parameters,
              const std::string& eventName);
    const EventConfig* configured(const std::string& name) const;

    std::map<std::string, EventConfig> supportedEvents_;
    AdjustSdkProvider provider_;
    bool isDebug_ = false;
};

}  // namespace bw
