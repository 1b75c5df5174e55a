#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/analytics/providers/devtodev_common.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

// Reports to the native DevToDev plug-in. Each message's data holds the provider's keys first; the caller's
// pairs then replace them in place or follow. The user id carries on across players ("newUserId").
class Statistics2_DevToDev : public IStatisticsProvider {
public:
    // Unprefixed preference: the user id last reported.
    static constexpr std::string_view KEY_LAST_ID = "devtodevId";
    static constexpr std::int32_t DevToDevTutorialState_Start = -1;
    static constexpr std::int32_t DevToDevTutorialState_Finish = -2;
    static constexpr std::int32_t DevToDevTutorialState_Skipped = 0;
    static constexpr std::string_view EVENT_ID_AHA_MOMENT = "Aha Moment";
    static constexpr std::string_view EVENT_ID_INNER_PURCHASE = "Inner Purchase";
    static constexpr std::string_view EVENT_ID_LEVEL_WIN = "Level Win";
    static constexpr std::size_t kTransactionLength = 60;

    // Reads the last user id; sends nothing.
    Statistics2_DevToDev(std::string appId, std::string appSecret, DevToDevCommon provider = DevToDevCommon());

    void setUserData(const std::shared_ptr<StatisticsUserData>& data) override;
    void logLevelUp(std::int32_t newLevel) override;
    void logRealMoneyPaymentCancel(const RealMoneyPayment& payment) override;
    void logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) override;
    // Needs a price (else a warning and nothing is sent); no store record sends an empty transaction id.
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
    void sendCustomEvent(std::string_view event, const StatisticsParametersPtr& data);
    // "launch", "level" = user level, "productId", "category", "price" text when there is a price.
    StatisticsParametersPtr paymentData(const RealMoneyPayment& payment) const;
    StatisticsParametersPtr launchData() const;

    std::string appId_;
    std::string appSecret_;
    std::optional<std::string> lastUserId_;
    DevToDevCommon provider_;
    std::int32_t launch_ = -1;
    bool isInitMade_ = false;
};

}  // namespace bw
