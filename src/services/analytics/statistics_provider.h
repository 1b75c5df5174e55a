#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/wallet/in_app_product.h"
#include "services/analytics/statistics_parameters.h"

namespace bw {

// The analytics user context, one record shared by the facade and every provider.
struct StatisticsUserData {
    std::string playerId;
    std::int32_t launch = 0;
    std::int32_t level = 0;
};

// The store's purchase record of a real-money payment; providers read only the store's transaction id.
struct INativeProduct {
    std::optional<std::string> transactionId;
};

enum class FirstSessionFinishReason : std::int32_t { Completed = 0, Skipped = 1 };

// The arguments of the three real-money operations. `transactionId` is the game's own purchase id; `price` may be
// absent (a cancel), and so may `category`, the store record and the additional arguments.
struct RealMoneyPayment {
    std::string transactionId;
    std::string productId;
    std::optional<InAppPrice> price;
    std::optional<std::string> category;
    std::optional<INativeProduct> fullInappProduct;
    StatisticsParametersPtr additionalArguments;
};

// The in-game-currency purchase's arguments.
struct InnerMoneyPayment {
    std::string productId;
    std::int32_t productQuantity = 0;
    std::int32_t priceAmount = 0;
    std::string priceCurrencyId;
    std::string category;
    StatisticsParametersPtr additionalArguments;
};

// One analytics service. The facade calls every operation on the main thread.
class IStatisticsProvider {
public:
    virtual ~IStatisticsProvider() = default;

    virtual void setUserData(const std::shared_ptr<StatisticsUserData>& data) = 0;
    virtual void logLevelUp(std::int32_t newLevel) = 0;
    virtual void logRealMoneyPaymentCancel(const RealMoneyPayment& payment) = 0;
    virtual void logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) = 0;
    virtual void logRealMoneyPayment(const RealMoneyPayment& payment) = 0;
    virtual void logInnerMoneyPayment(const InnerMoneyPayment& payment) = 0;
    virtual void logFlowPoint(const std::string& category, const std::string& name) = 0;
    virtual void logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments) = 0;
    virtual void logLevelLose(std::int32_t level, const StatisticsParametersPtr& additionalArguments) = 0;
    virtual void logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                                     std::int64_t stepDurationMiliseconds) = 0;
    virtual void logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) = 0;
    virtual void logFirstSessionFinish(FirstSessionFinishReason reason, std::int32_t lastEventId,
                                       const std::string& lastEventTitle) = 0;
    virtual void logServiceEvent(const std::string& type) = 0;
    virtual void logAhaMoment() = 0;
    virtual void setCustomValue(const std::string& key, const StatisticsParameters::Value& value) = 0;
};

// Every operation does nothing; a provider overrides the ones its service reports.
class EmptyStatisticsProvider : public IStatisticsProvider {
public:
    void setUserData(const std::shared_ptr<StatisticsUserData>&) override {}
    void logLevelUp(std::int32_t) override {}
    void logRealMoneyPaymentCancel(const RealMoneyPayment&) override {}
    void logRealMoneyPaymentInitiated(const RealMoneyPayment&) override {}
    void logRealMoneyPayment(const RealMoneyPayment&) override {}
    void logInnerMoneyPayment(const InnerMoneyPayment&) override {}
    void logFlowPoint(const std::string&, const std::string&) override {}
    void logLevelWin(std::int32_t, const StatisticsParametersPtr&) override {}
    void logLevelLose(std::int32_t, const StatisticsParametersPtr&) override {}
    void logFirstSessionStep(std::int32_t, const std::string&, std::int64_t) override {}
    void logEvent(const std::optional<std::string>&, const StatisticsParametersPtr&) override {}
    void logFirstSessionFinish(FirstSessionFinishReason, std::int32_t, const std::string&) override {}
    void logServiceEvent(const std::string&) override {}
    void logAhaMoment() override {}
    void setCustomValue(const std::string&, const StatisticsParameters::Value&) override {}
};

}  // namespace bw
