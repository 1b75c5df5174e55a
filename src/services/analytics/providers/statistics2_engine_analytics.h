#pragma once

#include "platform/devices/analytics/engine_analytics_stand_in.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

// Reports levels, payments and flow points to the engine's own analytics service; never the caller's parameters.
class Statistics2_EngineAnalytics : public EmptyStatisticsProvider {
public:
    explicit Statistics2_EngineAnalytics(devices::EngineAnalyticsStandIn& service) : service_(service) {}

    // At least four characters, padded with "0" on the left: 7 gives "0007".
    static std::string paddedLevel(std::int32_t level);

    void setUserData(const std::shared_ptr<StatisticsUserData>& data) override;
    void logLevelUp(std::int32_t newLevel) override;
    void logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments) override;
    void logLevelLose(std::int32_t level, const StatisticsParametersPtr& additionalArguments) override;
    void logRealMoneyPayment(const RealMoneyPayment& payment) override;
    void logRealMoneyPaymentCancel(const RealMoneyPayment& payment) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment) override;
    void logFlowPoint(const std::string& category, const std::string& name) override;

private:
    void sendPayment(const std::string& event, const RealMoneyPayment& payment);

    devices::EngineAnalyticsStandIn& service_;
};

}  // namespace bw
