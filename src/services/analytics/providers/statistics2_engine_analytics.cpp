/*
 * Forwards levels, payments and flow points as custom events to an engine analytics service held
 * by reference, which must therefore outlive this provider. Levels are sent as padded text. Win
 * and lose events carry the level they are given, while payment events take the user's current
 * level from the facade.
 */
#include "services/analytics/providers/statistics2_engine_analytics.h"

#include "services/analytics/statistics2.h"

namespace bw {

namespace {

// The facade's level; 0 without a user context.
std::int32_t currentLevel() {
    const auto user = Statistics2::userData();
    return user ? user->level : 0;
}

}  // namespace

std::string Statistics2_EngineAnalytics::paddedLevel(std::int32_t level) {
    std::string text = std::to_string(level);
    // The size check keeps the unsigned subtraction from wrapping. 42 becomes "0042" and 12345
    // stays "12345"; from 0 to 9999 the text sorts in numeric order.
    if (text.size() < 4) text.insert(0, 4 - text.size(), '0');
    return text;
}

void Statistics2_EngineAnalytics::setUserData(const std::shared_ptr<StatisticsUserData>& data) {
    // Null data leaves the service's user id as it was.
    if (data) service_.setUserId(data->playerId);
}

void Statistics2_EngineAnalytics::logLevelUp(std::int32_t newLevel) {
    service_.customEvent("LevelUp", devices::AnalyticsValues{{"level", paddedLevel(newLevel)}});
}

void Statistics2_EngineAnalytics::logLevelWin(std::int32_t level, const StatisticsParametersPtr&) {
    service_.customEvent("LevelWin", devices::AnalyticsValues{{"level", paddedLevel(level)}});
}

void Statistics2_EngineAnalytics::logLevelLose(std::int32_t level, const StatisticsParametersPtr&) {
    service_.customEvent("LevelLose", devices::AnalyticsValues{{"level", paddedLevel(level)}});
}

// Sends no price, so a payment without one is reported like any other. A missing category becomes
// an empty string.
void Statistics2_EngineAnalytics::sendPayment(const std::string& event, const RealMoneyPayment& payment) {
    service_.customEvent(event, devices::AnalyticsValues{{"category", payment.category.value_or("")},
                                                         {"productId", payment.productId},
                                                         {"level", paddedLevel(currentLevel())}});
}

void Statistics2_EngineAnalytics::logRealMoneyPayment(const RealMoneyPayment& payment) {
    sendPayment("Payment.Success", payment);
}

void Statistics2_EngineAnalytics::logRealMoneyPaymentCancel(const RealMoneyPayment& payment) {
    sendPayment("Payment.Cancel", payment);
}

void Statistics2_EngineAnalytics::logInnerMoneyPayment(const InnerMoneyPayment& payment) {
    service_.customEvent("InnerPayment", devices::AnalyticsValues{{"category", payment.category},
                                                                  {"productId", payment.productId},
                                                                  {"level", paddedLevel(currentLevel())},
                                                                  {"price", std::int64_t{payment.priceAmount}}});
}

// The event name itself carries both parts, with no values: "Shop" and "Open" give "Shop - Open".
void Statistics2_EngineAnalytics::logFlowPoint(const std::string& category, const std::string& name) {
    service_.customEvent(category + " - " + name);
}

}  // namespace bw
