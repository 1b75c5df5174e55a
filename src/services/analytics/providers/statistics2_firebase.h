#pragma once

#include <string_view>

#include "services/analytics/analytics_utilities.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

// Reports to the native Firebase plug-in. Its keys go into the caller's own list, replacing the caller's values
// in place. The user id is sent once per process.
class Statistics2_Firebase : public IStatisticsProvider {
public:
    static constexpr std::string_view JAVA_CLASS_NAME = "com/ploxa/analytics/firebase/UFirebaseAnalytics";
    static constexpr std::string_view FIREBASE_PLAYER_LEVEL = "level";
    static constexpr std::string_view FIREBASE_PLAYER_LEVEL_UP = "level_up";

    // Sends "init" at once.
    explicit Statistics2_Firebase(
        AnalyticsParcelSender sender = AnalyticsUtilities::androidSender(std::string(JAVA_CLASS_NAME)));

    // Lower case, every blank replaced by "_".
    static std::string firebaseId(std::string_view name);
    // The process has not sent the user id yet.
    static void resetProcessState();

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
    void setCustomValue(const std::string& key, const StatisticsParameters::Value& value) override;

private:
    void sendParcel(std::string_view method, std::optional<JSONObject> arguments,
                    const StatisticsParametersPtr& parameters);
    // One "logEvent" parcel; a failure while building or sending it is logged as an error.
    template <typename Build>
    void sendEvent(std::string_view event, const Build& build);
    void sendPayment(std::string_view event, const RealMoneyPayment& payment, bool priceRequired);
    // The caller's list (a new one when absent) with "launch" and "level" = the user level.
    StatisticsParametersPtr callerList(const StatisticsParametersPtr& parameters) const;

    AnalyticsParcelSender sender_;
    std::int32_t launch_ = -1;
};

}  // namespace bw
