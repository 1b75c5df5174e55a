#pragma once

#include <optional>
#include <string>

#include "platform/devices/analytics/analytics_recorder.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

// Reports app events through the social network's SDK, once its start-up has called onSdkReady. The caller's
// pairs replace the provider's parameters; "launch", "level" and "fb_level" are added only when absent.
class Statistics2_Facebook : public IStatisticsProvider {
public:
    using EventParameters = devices::AnalyticsValues;

    // The SDK's initialisation callback arrived (successfully or not).
    static void onSdkReady();
    // Before any callback: the SDK's state of a fresh process.
    static void resetProcessState();
    // Logs the not-ready warning before the callback.
    static bool canSendEvents();

    void setUserData(const std::shared_ptr<StatisticsUserData>& data) override;
    void logLevelUp(std::int32_t newLevel) override;
    void logRealMoneyPaymentCancel(const RealMoneyPayment& payment) override;
    void logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) override;
    void logRealMoneyPayment(const RealMoneyPayment& payment) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment) override;
    void logFlowPoint(const std::string& category, const std::string& name) override;
    void logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments) override;
    void logLevelLose(std::int32_t level, const StatisticsParametersPtr& additionalArguments) override;
    void logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                             std::int64_t stepDurationMiliseconds) override;
    void logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) override;
    void logFirstSessionFinish(FirstSessionFinishReason reason, std::int32_t lastEventId,
                               const std::string& lastEventTitle) override;
    void logServiceEvent(const std::string& type) override;
    void logAhaMoment() override;
    void setCustomValue(const std::string&, const StatisticsParameters::Value&) override {}

private:
    void sendEvent(const std::string& name, std::optional<double> valueToSum, EventParameters parameters,
                   const StatisticsParametersPtr& caller);
    void addDefaults(EventParameters& parameters) const;
    EventParameters purchaseMap(const RealMoneyPayment& payment) const;

    std::int32_t launch_ = -1;
    std::int32_t currentLevel_ = -1;
};

}  // namespace bw
