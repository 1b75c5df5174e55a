/*
 * Filters game events down to those with a configured token and passes them to the SDK provider.
 * The constructor fills the event table, sends Init and then registers the object in a static
 * slot, through which the static logDirectEvent finds it. Events, direct events and payments look
 * up their token with configured and leave through send, which adds a log line in debug mode.
 */
#include "services/analytics/providers/statistics2_adjust.h"

#include "config/game_config.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "services/analytics/analytics_utilities.h"

namespace bw {

namespace {

// Returned by reference so that the constructor and destructor can assign the slot.
Statistics2_Adjust*& lastInstance() {
    static Statistics2_Adjust* instance = nullptr;
    return instance;
}

}  // namespace

Statistics2_Adjust::Config Statistics2_Adjust::configFromSettings() {
    const AdjustSettings settings = GameConfig::adjustConfig();
    Config config{settings.isDebug, settings.appToken, {}};
    // sendParameters is not given here and stays false, so logEvent sends these events without
    // their parameters; logDirectEvent passes parameters on regardless of the flag.
    for (const AdjustEventToken& event : settings.events) config.events.push_back({event.eventName, event.token});
    return config;
}

Statistics2_Adjust::Statistics2_Adjust(const Config& config, devices::AdjustSdkStandIn& sdk)
    : provider_(sdk), isDebug_(config.isDebug) {
    // If a name occurs twice, the later entry wins.
    for (const EventConfig& event : config.events) supportedEvents_.insert_or_assign(event.eventName, event);
    JSONObject init;
    init.set("appToken", config.appToken);
    init.set("isDebug", config.isDebug ? 1 : 0);
    send(AdjustMessage::Init, init, nullptr, {});
    lastInstance() = this;
}

Statistics2_Adjust::~Statistics2_Adjust() {
    // A newer instance may have taken the slot: with A made, then B, destroying A leaves B
    // registered.
    if (lastInstance() == this) lastInstance() = nullptr;
}

void Statistics2_Adjust::send(AdjustMessage message, const JSONObject& arguments,
                              const StatisticsParametersPtr& parameters, const std::string& eventName) {
    provider_.sendMessage(message, arguments, parameters, eventName);
    // The provider catches standard exceptions itself, so in debug mode the line below is written
    // even when the SDK call failed.
    if (!isDebug_) return;
    engine::Log::log("Adjust: " + std::string(messageName(message)) + " " + AnalyticsUtilities::maskedText(arguments) +
                     " params:" + convertToString(parameters));
}

const Statistics2_Adjust::EventConfig* Statistics2_Adjust::configured(const std::string& name) const {
    const auto found = supportedEvents_.find(name);
    // An unknown name and a known one with an empty token both count as not configured.
    return found == supportedEvents_.end() || found->second.token.empty() ? nullptr : &found->second;
}

std::optional<std::string> Statistics2_Adjust::getTokenIdForEvent(const std::string& name) const {
    const EventConfig* event = configured(name);
    return event ? std::optional(event->token) : std::nullopt;
}

void Statistics2_Adjust::logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) {
    const EventConfig* event = name ? configured(*name) : nullptr;
    if (!event) return;
    JSONObject arguments;
    arguments.set(TOKEN_KEY, event->token);
    send(AdjustMessage::Event, arguments, event->sendParameters ? parameters : nullptr, *name);
}

void Statistics2_Adjust::logDirectEvent(const std::string& name, const StatisticsParametersPtr& statisticsParameters,
                                        std::optional<JSONObject> payload) {
    Statistics2_Adjust* instance = lastInstance();
    const EventConfig* event = instance ? instance->configured(name) : nullptr;
    if (!event) return;
    JSONObject arguments = payload.value_or(JSONObject());
    arguments.set(TOKEN_KEY, event->token);
    instance->send(AdjustMessage::Event, arguments, statisticsParameters, name);
}

void Statistics2_Adjust::logRealMoneyPayment(const RealMoneyPayment& payment) {
    // Payments need their own entry in the event table, under the reserved name; a token for some
    // other event does not help.
    const EventConfig* event = configured(std::string(EVENT_ID_REAL_PAYMENT));
    if (!event || !payment.price) return;
    JSONObject arguments;
    arguments.set(TOKEN_KEY, event->token);
    arguments.set("transaction", payment.fullInappProduct ? payment.fullInappProduct->transactionId.value_or("") : "");
    arguments.set("price", static_cast<float>(payment.price->amount));
    arguments.set("productId", payment.productId);
    arguments.set("currency", payment.price->currency);
    send(AdjustMessage::RealPayment, arguments, nullptr, std::string(EVENT_ID_REAL_PAYMENT));
}

}  // namespace bw
