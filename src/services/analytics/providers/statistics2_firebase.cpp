/*
 * Packs analytics calls into parcels, made of a method name, JSON arguments and an optional
 * parameter list, and passes them to the sender given at construction. Events go through
 * sendEvent, which runs a small builder for the list and then sendParcel, so a standard exception
 * from either is logged and the event is given up. "init", the user id and custom values call
 * sendParcel directly, and their exceptions reach the caller. The launch number belongs to the
 * instance, the sent-user-id flag to the process, and the player level is usually read from
 * Statistics2 at the time of the event.
 */
#include "services/analytics/providers/statistics2_firebase.h"

#include <cctype>
#include <exception>

#include "platform/engine/log.h"
#include "services/analytics/statistics2.h"

namespace bw {

namespace {

// The flag outlives provider instances: a second provider in the same process does not send
// "setUserId" again unless resetProcessState ran in between.
struct ProcessState {
    std::string playerId;
    bool isPlayerIdSet = false;
};

ProcessState& processState() {
    static ProcessState state;
    return state;
}

// Without user data the level is 0, whereas launch_ starts at -1.
std::int32_t userLevel() {
    const auto user = Statistics2::userData();
    return user ? user->level : 0;
}

JSONObject eventArguments(std::string_view event) {
    JSONObject arguments;
    arguments.set("event", event);
    return arguments;
}

}  // namespace

// sendParcel calls through sender_, so the member has to be initialised before the body runs. If
// the sender throws here, construction fails.
Statistics2_Firebase::Statistics2_Firebase(AnalyticsParcelSender sender) : sender_(std::move(sender)) {
    sendParcel("init", std::nullopt, nullptr);
}

std::string Statistics2_Firebase::firebaseId(std::string_view name) {
    std::string id(name);
    // std::tolower is undefined for negative values, which a plain char may hold for non-ASCII
    // bytes, hence the cast. "Purchase Canceled" becomes "purchase_canceled"; only the space
    // character turns into "_".
    for (char& c : id) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

void Statistics2_Firebase::resetProcessState() {
    processState() = ProcessState();
}

void Statistics2_Firebase::sendParcel(std::string_view method, std::optional<JSONObject> arguments,
                                      const StatisticsParametersPtr& parameters) {
    sender_(AnalyticsUtilities::createParcel(method, std::move(arguments), parameters));
}

template <typename Build>
void Statistics2_Firebase::sendEvent(std::string_view event, const Build& build) {
    try {
        // build() runs inside the try, so a builder can throw to give up its event, as the one in
        // sendPayment does.
        sendParcel("logEvent", eventArguments(event), build());
    } catch (const std::exception& e) {
        engine::Log::error("[Firebase] " + std::string(event) + ": " + e.what());
    }
}

StatisticsParametersPtr Statistics2_Firebase::callerList(const StatisticsParametersPtr& parameters) const {
    // With a caller's list this is the same object, not a copy, so the caller sees the added keys
    // afterwards. Methods that need another "level" set it after this call.
    StatisticsParametersPtr list = parameters ? parameters : std::make_shared<StatisticsParameters>();
    list->setInt("launch", launch_);
    list->setInt(FIREBASE_PLAYER_LEVEL, userLevel());
    return list;
}

void Statistics2_Firebase::setUserData(const std::shared_ptr<StatisticsUserData>& data) {
    if (!data) return;
    launch_ = data->launch;
    ProcessState& state = processState();
    state.playerId = data->playerId;
    // Later calls still refresh launch_ and the stored id but send nothing.
    if (state.isPlayerIdSet) return;
    // Raised before the parcel goes out, so a send that throws is not repeated by the next call.
    state.isPlayerIdSet = true;
    JSONObject arguments;
    arguments.set("userId", state.playerId);
    sendParcel("setUserId", arguments, nullptr);
}

void Statistics2_Firebase::logLevelUp(std::int32_t newLevel) {
    sendEvent(FIREBASE_PLAYER_LEVEL_UP, [&] {
        auto list = std::make_shared<StatisticsParameters>();
        // Takes the level from the argument, not from userLevel(), and sends no "launch".
        list->setInt(FIREBASE_PLAYER_LEVEL, newLevel);
        return list;
    });
}

void Statistics2_Firebase::sendPayment(std::string_view event, const RealMoneyPayment& payment, bool priceRequired) {
    sendEvent(event, [&] {
        // Only a finished payment requires a price. The throw is caught in sendEvent, which logs
        // it and sends nothing; it comes before callerList, so the caller's list is still
        // untouched. For the other payment events a missing price merely leaves out the "price"
        // key.
        if (priceRequired && !payment.price) throw std::invalid_argument("a completed payment without a price");
        StatisticsParametersPtr list = callerList(payment.additionalArguments);
        list->setString("productId", payment.productId);
        list->setString("category", payment.category.value_or(""));
        if (payment.price) list->setString("price", AnalyticsUtilities::priceText(*payment.price));
        return list;
    });
}

void Statistics2_Firebase::logRealMoneyPaymentCancel(const RealMoneyPayment& payment) {
    sendPayment(firebaseId("Purchase Canceled"), payment, false);
}

void Statistics2_Firebase::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) {
    sendPayment("purchase_initiated", payment, false);
}

void Statistics2_Firebase::logRealMoneyPayment(const RealMoneyPayment& payment) {
    sendPayment("purchase_finished", payment, true);
}

void Statistics2_Firebase::logInnerMoneyPayment(const InnerMoneyPayment& payment) {
    sendEvent("inner_purchase", [&] {
        StatisticsParametersPtr list = callerList(payment.additionalArguments);
        // The payment's own fields are written after the caller's, so they win over additional
        // arguments of the same name. The Facebook provider does the reverse.
        list->setString("productId", payment.productId);
        list->setString("category", payment.category);
        list->setInt("price", payment.priceAmount);
        list->setInt("quantity", payment.productQuantity);
        list->setString("type", payment.priceCurrencyId);
        return list;
    });
}

void Statistics2_Firebase::logFlowPoint(const std::string& category, const std::string& name) {
    sendEvent("flow_point", [&] {
        auto list = std::make_shared<StatisticsParameters>();
        list->setInt("launch", launch_);
        list->setString("category", category);
        list->setString("name", name);
        // Category "Shop" and name "Open" give the id "Shop - Open".
        list->setString("id", category + " - " + name);
        return list;
    });
}

void Statistics2_Firebase::logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments) {
    sendEvent("level_win", [&] {
        StatisticsParametersPtr list = callerList(additionalArguments);
        // Replaces the user level that callerList has just set: a user at level 12 who wins level
        // 7 is reported with 7.
        list->setInt(FIREBASE_PLAYER_LEVEL, level);
        return list;
    });
}

void Statistics2_Firebase::logLevelLose(std::int32_t level, const StatisticsParametersPtr& additionalArguments) {
    sendEvent("level_lose", [&] {
        StatisticsParametersPtr list = callerList(additionalArguments);
        list->setInt(FIREBASE_PLAYER_LEVEL, level);
        return list;
    });
}

void Statistics2_Firebase::logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                                               std::int64_t stepDurationMiliseconds) {
    sendEvent("first_session_step", [&] {
        auto list = std::make_shared<StatisticsParameters>();
        list->setInt("launch", launch_);
        list->setInt("stepId", stepId);
        list->setString("stepName", stepName);
        // The 64-bit duration passes through lowBits before it goes into the list as an integer.
        list->setInt("stepDuration", AnalyticsUtilities::lowBits(stepDurationMiliseconds));
        return list;
    });
}

void Statistics2_Firebase::logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) {
    if (!name) return;
    // Capturing by reference works because sendEvent runs the builder before it returns. The
    // temporary id also lives until the call ends.
    sendEvent(firebaseId(*name), [&] { return callerList(parameters); });
}

void Statistics2_Firebase::logFirstSessionFinish(FirstSessionFinishReason reason, std::int32_t lastEventId,
                                                 const std::string& lastEventTitle) {
    // Any reason other than Completed counts as skipped here, while the Facebook provider sends
    // nothing for further reasons.
    const char* event =
        reason == FirstSessionFinishReason::Completed ? "first_session_completed" : "first_session_skipped";
    sendEvent(event, [&] {
        auto list = std::make_shared<StatisticsParameters>();
        list->setInt("stepId", lastEventId);
        list->setString("stepName", lastEventTitle);
        return list;
    });
}

void Statistics2_Firebase::logServiceEvent(const std::string& type) {
    sendEvent("service_event", [&] {
        auto list = std::make_shared<StatisticsParameters>();
        list->setInt("launch", launch_);
        list->setString("type", type);
        return list;
    });
}

void Statistics2_Firebase::logAhaMoment() {
    sendEvent("aha_moment", [&] {
        auto list = std::make_shared<StatisticsParameters>();
        list->setInt("launch", launch_);
        return list;
    });
}

void Statistics2_Firebase::setCustomValue(const std::string& key, const StatisticsParameters::Value& value) {
    JSONObject arguments;
    arguments.set("key", firebaseId(key));
    if (value.type == StatisticsParameters::Type::Integer) {
        // Integers go out as decimal text, 42 as "42", so "value" is a string for both supported
        // types.
        arguments.set("value", std::to_string(value.intValue));
    } else if (value.type == StatisticsParameters::Type::String) {
        arguments.set("value", value.stringValue);
    } else {
        // A value of another type is dropped without a log line, before any parcel is made.
        return;
    }
    sendParcel("setCustomValue", arguments, nullptr);
}

}  // namespace bw
