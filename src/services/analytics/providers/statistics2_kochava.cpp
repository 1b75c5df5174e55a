/*
 * Forwards a small choice of analytics calls as typed messages to a plug-in provider object. The
 * constructor sends Init first; after that, logged events pass through sendEvent and real payments
 * go to send directly. send is the single point where messages reach the provider and where debug
 * logging happens.
 */
#include "services/analytics/providers/statistics2_kochava.h"

#include "platform/engine/log.h"

namespace bw {

std::string_view messageName(KochavaMessage message) {
    switch (message) {
        case KochavaMessage::Init:
            return "Init";
        case KochavaMessage::Event:
            return "Event";
        case KochavaMessage::RealPayment:
            return "RealPayment";
    }
    // Reached only by a value outside the three enumerators.
    return "";
}

Statistics2_Kochava::Statistics2_Kochava(const Config& config, std::shared_ptr<IKochavaProvider> provider)
    : supportedEvents_(config.events.begin(), config.events.end()),
      provider_(std::move(provider)),
      isDebug_(config.isDebug) {
    // The members are initialised before this body runs, which send relies on: it reads isDebug_
    // and calls through provider_, so the provider must not be null.
    JSONObject init;
    init.set("appToken", config.appToken);
    init.set("isDebug", config.isDebug ? 1 : 0);
    send(KochavaMessage::Init, init, nullptr);
}

void Statistics2_Kochava::send(KochavaMessage message, const JSONObject& arguments,
                               const StatisticsParametersPtr& parameters) {
    // The log line holds the maskedText form of the arguments, while the provider receives them
    // unchanged. The parameter list is not logged.
    if (isDebug_)
        engine::Log::log("Kochava: " + std::string(messageName(message)) + " " +
                         AnalyticsUtilities::maskedText(arguments));
    provider_->sendMessage(message, arguments, parameters);
}

void Statistics2_Kochava::sendEvent(std::string_view name, const StatisticsParametersPtr& parameters) {
    send(KochavaMessage::Event, pluginEventArguments(name), parameters);
}

void Statistics2_Kochava::logRealMoneyPayment(const RealMoneyPayment& payment) {
    if (payment.price)
        send(KochavaMessage::RealPayment, pluginPurchaseArguments(EVENT_ID_REAL_PAYMENT, payment, false), nullptr);
}

void Statistics2_Kochava::logInnerMoneyPayment(const InnerMoneyPayment& payment) {
    sendEvent("Inner Purchase", pluginInnerPurchaseParameters(payment, "type"));
}

// The caller's additional arguments are not sent; the list holds only the level.
void Statistics2_Kochava::logLevelWin(std::int32_t level, const StatisticsParametersPtr& /*additionalArguments*/) {
    auto parameters = std::make_shared<StatisticsParameters>();
    parameters->setInt("level", level);
    sendEvent("Level Win", parameters);
}

void Statistics2_Kochava::logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) {
    // The match is exact and case-sensitive, and an empty configuration lets nothing through. The
    // fixed events, such as "Level Win", do not pass this filter.
    if (name && supportedEvents_.contains(*name)) sendEvent(*name, parameters);
}

void Statistics2_Kochava::logAhaMoment() {
    sendEvent("Aha Moment", nullptr);
}

}  // namespace bw
