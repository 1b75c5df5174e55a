/*
 * Declares a statistics provider that answers calls by writing text to the log. It has no data
 * members, so its calls need no set order and its instances are interchangeable.
 */
#pragma once

#include "services/analytics/statistics_provider.h"

namespace bw {

// Writes every analytics call to the log, for developers following the reports (development builds only).
class Statistics2_Log : public IStatisticsProvider {
public:
    // "(string)text", "(int)number"; a list: "key=value   " per pair, "NO-PARAMETERS" when absent.
    static std::string valueText(const StatisticsParameters::Value& value);
    // Static like valueText, so the text form can be had without a provider instance. It accepts a
    // null list.
    static std::string parametersText(const StatisticsParametersPtr& parameters);

    // Null data writes nothing.
    void setUserData(const std::shared_ptr<StatisticsUserData>& data) override;
    void logLevelUp(std::int32_t newLevel) override;
    void logRealMoneyPaymentCancel(const RealMoneyPayment& payment) override;
    void logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) override;
    void logRealMoneyPayment(const RealMoneyPayment& payment) override;
    void logInnerMoneyPayment(const InnerMoneyPayment& payment) override;
    void logFlowPoint(const std::string& category, const std::string& name) override;
    void logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments) override;
    // The parameter list is only read here, so logging leaves the caller's pairs as they were.
    void logLevelLose(std::int32_t level, const StatisticsParametersPtr& additionalArguments) override;
    void logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                             std::int64_t stepDurationMiliseconds) override;
    // Both arguments may be absent; the line is written anyway.
    void logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) override;
    void logFirstSessionFinish(FirstSessionFinishReason reason, std::int32_t lastEventId,
                               const std::string& lastEventTitle) override;
    void logServiceEvent(const std::string& type) override;
    void logAhaMoment() override;
    void setCustomValue(const std::string& key, const StatisticsParameters::Value& value) override;

private:
    // Common body of the three real-money calls. The operation text opens the log line and is what
    // tells them apart.
    static void logPayment(const char* operation, const RealMoneyPayment& payment);
};

}  // namespace bw
