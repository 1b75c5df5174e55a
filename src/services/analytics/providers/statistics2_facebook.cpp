/*
 * Turns analytics calls into named app events with a parameter map and passes them to the social
 * network object. The log methods build an event's own parameters and go through sendEvent, which
 * drops the event unless the process-wide SDK state allows it, lays the caller's pairs over the
 * map, fills in the defaults and logs exceptions. A finished payment also makes a direct
 * logPurchase call. onSdkReady has to run before anything is sent; launch and level are kept per
 * instance and are recorded even while sending is off.
 */
#include "services/analytics/providers/statistics2_facebook.h"

#include <exception>

#include "platform/devices/social/social_network_stand_in.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// Both flags must be true before an event leaves. They differ when the callback has come but the
// SDK did not report itself initialised: events are then dropped without the not-ready warning.
struct SdkState {
    bool sdkReady = false;
    bool canUseSdk = false;
};

// Created on first use and shared by the static methods and the provider's instances.
SdkState& sdkState() {
    static SdkState state;
    return state;
}

// An absent price counts as 0 in "XXX".
InAppPrice priceOrNone(const RealMoneyPayment& payment) {
    return payment.price ? *payment.price : InAppPrice(0, "XXX");
}

}  // namespace

void Statistics2_Facebook::onSdkReady() {
    sdkState().sdkReady = true;
    try {
        // If this throws, canUseSdk keeps its earlier value, false in a fresh process, so sending
        // stays off although sdkReady is already true.
        sdkState().canUseSdk = devices::SocialNetworkStandIn::current().isInitialized();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("[Facebook] ") + e.what());
    }
}

void Statistics2_Facebook::resetProcessState() {
    sdkState() = SdkState();
}

bool Statistics2_Facebook::canSendEvents() {
    if (!sdkState().sdkReady) engine::Log::warning("Trying to send FB events while SDK is not ready");
    return sdkState().sdkReady && sdkState().canUseSdk;
}

// try_emplace leaves existing keys alone, so this has to run after the event's and the caller's
// values are in the map. A win of level 7 while currentLevel_ is 12 keeps "level" at 7. Until
// setUserData has run, "launch" goes out as -1.
void Statistics2_Facebook::addDefaults(EventParameters& parameters) const {
    parameters.try_emplace("launch", std::int64_t{launch_});
    parameters.try_emplace("level", std::int64_t{currentLevel_});
    parameters.try_emplace("fb_level", std::int64_t{currentLevel_});
}

// The map is taken by value, so merging changes neither the caller's list nor a map that the
// calling method uses again. A standard exception ends here as an error line and does not reach
// the game code.
void Statistics2_Facebook::sendEvent(const std::string& name, std::optional<double> valueToSum,
                                     EventParameters parameters, const StatisticsParametersPtr& caller) {
    if (!canSendEvents()) return;
    try {
        if (caller) {
            for (const StatisticsParameters::Pair& pair : caller->pairs()) {
                if (pair.value.type == StatisticsParameters::Type::Integer) {
                    // Assignment through operator[] overwrites, so a caller's "level" replaces the
                    // one supplied by the log method. A pair of an unsupported type is left out
                    // with a warning, and the event still goes with the others.
                    parameters[pair.Key] = std::int64_t{pair.value.intValue};
                } else if (pair.value.type == StatisticsParameters::Type::String) {
                    parameters[pair.Key] = pair.value.stringValue;
                } else {
                    engine::Log::warning("Not supported parameter type: " +
                                         std::to_string(static_cast<int>(pair.value.type)) + " (" + pair.Key + ")");
                }
            }
        }
        addDefaults(parameters);
        devices::SocialNetworkStandIn::current().logAppEvent(name, valueToSum, parameters);
    } catch (const std::exception& e) {
        engine::Log::error("[Facebook] " + name + ": " + e.what());
    }
}

// Only the currency of the price is in the map; the amount travels separately as the value to sum.
// The category goes out under two keys.
Statistics2_Facebook::EventParameters Statistics2_Facebook::purchaseMap(const RealMoneyPayment& payment) const {
    const std::string category = payment.category.value_or("");
    return {{"fb_content_id", payment.productId},
            {"fb_currency", priceOrNone(payment).currency},
            {"fb_content_type", category},
            {"category", category}};
}

void Statistics2_Facebook::setUserData(const std::shared_ptr<StatisticsUserData>& data) {
    if (!data) return;
    // Stored before sending, so a call made while the SDK is not ready still sets the defaults for
    // later events. Its own activation event is dropped, not queued.
    launch_ = data->launch;
    currentLevel_ = data->level;
    sendEvent("fb_mobile_activate_app", std::nullopt, {}, nullptr);
}

void Statistics2_Facebook::logLevelUp(std::int32_t newLevel) {
    // A level-up never lowers the stored level. From 5, newLevel 7 sends "fb_level" as the text
    // "7" and "level" as 7, while newLevel 3 sends "3" and 5. This comes before the check below so
    // that the level is kept even when the event cannot be sent.
    if (newLevel > currentLevel_) currentLevel_ = newLevel;
    if (!canSendEvents()) return;
    sendEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", std::to_string(newLevel)}}, nullptr);
}

void Statistics2_Facebook::logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments) {
    // Both keys hold the level played, which keeps addDefaults from putting the player's level
    // there.
    sendEvent("Level Win", std::nullopt, {{"level", std::int64_t{level}}, {"fb_level", std::int64_t{level}}},
              additionalArguments);
}

void Statistics2_Facebook::logLevelLose(std::int32_t level, const StatisticsParametersPtr& additionalArguments) {
    sendEvent("Level Lose", std::nullopt, {{"level", std::int64_t{level}}, {"fb_level", std::int64_t{level}}},
              additionalArguments);
}

void Statistics2_Facebook::logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) {
    sendEvent(name.value_or(""), std::nullopt, {}, parameters);
}

void Statistics2_Facebook::logFlowPoint(const std::string& category, const std::string& name) {
    sendEvent("Flow Point", std::nullopt,
              {{"category", category}, {"name", name}, {"fb_content_id", category + " - " + name}}, nullptr);
}

void Statistics2_Facebook::logAhaMoment() {
    sendEvent("Aha Moment", std::nullopt, {}, nullptr);
    sendEvent("fb_mobile_tutorial_completion", std::nullopt,
              {{"fb_content_id", std::string("aha-moment")}, {"fb_success", std::int64_t{1}}}, nullptr);
}

void Statistics2_Facebook::logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                                               std::int64_t stepDurationMiliseconds) {
    sendEvent("First Session Step", std::nullopt,
              {{"stepId", std::int64_t{stepId}}, {"stepName", stepName}, {"stepDuration", stepDurationMiliseconds}},
              nullptr);
}

void Statistics2_Facebook::logFirstSessionFinish(FirstSessionFinishReason reason, std::int32_t lastEventId,
                                                 const std::string& lastEventTitle) {
    const char* event = reason == FirstSessionFinishReason::Completed ? "First Session Completed"
                        : reason == FirstSessionFinishReason::Skipped ? "First Session Skipped"
                                                                      : nullptr;
    // A reason other than Completed or Skipped sends nothing.
    if (!event) return;
    sendEvent(event, std::nullopt, {{"stepId", std::int64_t{lastEventId}}, {"stepName", lastEventTitle}}, nullptr);
}

void Statistics2_Facebook::logServiceEvent(const std::string& type) {
    sendEvent("Service Event", std::nullopt, {{"type", type}}, nullptr);
}

void Statistics2_Facebook::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) {
    // sendEvent checks again, but stopping here gives one not-ready warning instead of two and
    // builds no maps.
    if (!canSendEvents()) return;
    const double amount = priceOrNone(payment).amount;
    sendEvent("Purchase Initiated", amount, purchaseMap(payment), payment.additionalArguments);
    sendEvent("fb_mobile_initiated_checkout", amount, purchaseMap(payment), payment.additionalArguments);
}

void Statistics2_Facebook::logRealMoneyPayment(const RealMoneyPayment& payment) {
    if (!canSendEvents()) return;
    // A payment without a price is still reported, with amount 0 and currency "XXX".
    const InAppPrice price = priceOrNone(payment);
    sendEvent("Purchase Finished", price.amount, purchaseMap(payment), payment.additionalArguments);
    try {
        // Built without payment.additionalArguments, so the caller's extra pairs go only with
        // "Purchase Finished". This path bypasses sendEvent and therefore needs its own defaults
        // and its own catch.
        EventParameters parameters = purchaseMap(payment);
        addDefaults(parameters);
        devices::SocialNetworkStandIn::current().logPurchase(price.amount, price.currency, parameters);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("[Facebook] purchase: ") + e.what());
    }
}

void Statistics2_Facebook::logRealMoneyPaymentCancel(const RealMoneyPayment& payment) {
    if (!canSendEvents()) return;
    sendEvent("Purchase Canceled", priceOrNone(payment).amount, purchaseMap(payment), payment.additionalArguments);
}

void Statistics2_Facebook::logInnerMoneyPayment(const InnerMoneyPayment& payment) {
    if (!canSendEvents()) return;
    // One map serves both events because sendEvent works on a copy. The amount is both the value
    // to sum and "price"; an additional argument named "price" replaces only the latter.
    const EventParameters parameters = {{"fb_content_id", payment.productId},
                                        {"fb_content_type", payment.priceCurrencyId},
                                        {"price", std::int64_t{payment.priceAmount}},
                                        {"quantity", std::int64_t{payment.productQuantity}},
                                        {"category", payment.category}};
    sendEvent("Inner Purchase", payment.priceAmount, parameters, payment.additionalArguments);
    sendEvent("fb_mobile_spent_credits", payment.priceAmount, parameters, payment.additionalArguments);
}

}  // namespace bw
