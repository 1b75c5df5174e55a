/*
 * Translates analytics calls into messages for the DevToDev plug-in, mostly as a small argument
 * object plus a parameter list. setUserData is the call that prepares the rest: it stores the
 * launch number later attached to events, reports the player, and sends "Initialize" the first
 * time. The log methods do not check that it has run. The last reported player id is kept in the
 * preferences, so a change of player is noticed across runs. Event parameters start from
 * launchData, and where the caller passes its own pairs they are merged last.
 */
#include "services/analytics/providers/statistics2_devtodev.h"

#include <exception>

#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "record/auth/api_user_id.h"
#include "services/analytics/statistics2.h"

namespace bw {

namespace {

// Without user data in the facade the level is reported as 0.
std::int32_t userLevel() {
    const auto user = Statistics2::userData();
    return user ? user->level : 0;
}

JSONObject eventArguments(std::string_view event) {
    JSONObject arguments;
    arguments.set("event", event);
    return arguments;
}

// The provider's keys, then the caller's pairs over them.
StatisticsParametersPtr withCaller(StatisticsParametersPtr data, const StatisticsParametersPtr& caller) {
    appendTo(caller, data);
    return data;
}

}  // namespace

Statistics2_DevToDev::Statistics2_DevToDev(std::string appId, std::string appSecret, DevToDevCommon provider)
    : appId_(std::move(appId)), appSecret_(std::move(appSecret)), provider_(std::move(provider)) {
    engine::Preferences& preferences = engine::Preferences::current();
    // Without the key lastUserId_ stays unset, which setUserData treats like an empty id: there is
    // no earlier player to replace.
    if (preferences.hasKey(KEY_LAST_ID)) lastUserId_ = preferences.getString(KEY_LAST_ID);
}

// Builds a new list on each call, so callers may add keys freely. "launch" is -1 until setUserData
// has stored a real number.
StatisticsParametersPtr Statistics2_DevToDev::launchData() const {
    auto data = std::make_shared<StatisticsParameters>();
    data->setInt("launch", launch_);
    return data;
}

void Statistics2_DevToDev::sendCustomEvent(std::string_view event, const StatisticsParametersPtr& data) {
    provider_.sendMessage(DevToDevMessage::CustomEvent, eventArguments(event), data);
}

void Statistics2_DevToDev::setUserData(const std::shared_ptr<StatisticsUserData>& data) {
    if (!data) return;
    try {
        // Stored before anything is sent, so later events carry the new launch number even if a
        // send below throws.
        launch_ = data->launch;
        JSONObject arguments;
        // With no earlier id, or the same one, only "userId" is sent. If the last id was "A" and
        // the player is now "B", the message has userId "A" and newUserId "B".
        if (!lastUserId_ || lastUserId_->empty() || *lastUserId_ == data->playerId) {
            arguments.set("userId", data->playerId);
        } else {
            arguments.set("userId", *lastUserId_);
            arguments.set("newUserId", data->playerId);
            engine::Log::log("[DevToDev] Replace UserID=" + ApiUserId::maskedDeviceId(*lastUserId_) + " to " +
                             ApiUserId::maskedDeviceId(data->playerId));
        }
        arguments.set("level", data->level);
        provider_.sendMessage(DevToDevMessage::InitialUserData, arguments, nullptr);
        // An unset optional differs from any string, so the first id is saved too. Saving comes
        // after the send: if that throws, the old id remains and the next call announces the
        // replacement again.
        if (lastUserId_ != data->playerId) {
            engine::Preferences::current().setString(KEY_LAST_ID, data->playerId);
            lastUserId_ = data->playerId;
        }
        // "Initialize" goes out at most once per object and after the user data message; later
        // calls only refresh the user.
        if (!isInitMade_) {
            isInitMade_ = true;
            JSONObject init;
            init.set("appId", appId_);
            init.set("appSecret", appSecret_);
            provider_.sendMessage(DevToDevMessage::Initialize, init, nullptr);
        }
    } catch (const std::exception& e) {
        // Standard exceptions end here as a log entry and do not reach the caller.
        engine::Log::exception(std::string("[DevToDev] setUserData: ") + e.what());
    }
}

void Statistics2_DevToDev::logLevelUp(std::int32_t newLevel) {
    JSONObject arguments;
    arguments.set("level", newLevel);
    provider_.sendMessage(DevToDevMessage::LevelUp, arguments, nullptr);
}

// Shared by finished, cancelled and initiated payments. An absent category becomes an empty
// string, while an absent price leaves the key out.
StatisticsParametersPtr Statistics2_DevToDev::paymentData(const RealMoneyPayment& payment) const {
    StatisticsParametersPtr data = launchData();
    data->setInt("level", userLevel());
    data->setString("productId", payment.productId);
    data->setString("category", payment.category.value_or(""));
    if (payment.price) data->setString("price", AnalyticsUtilities::priceText(*payment.price));
    return withCaller(data, payment.additionalArguments);
}

void Statistics2_DevToDev::logRealMoneyPayment(const RealMoneyPayment& payment) {
    // The price is dereferenced below for both amount and currency, so this check has to come
    // first.
    if (!payment.price) {
        engine::Log::warning("[DevToDev] No price for the payment of " + payment.productId + ": not sent");
        return;
    }
    std::string transaction = payment.fullInappProduct ? payment.fullInappProduct->transactionId.value_or("") : "";
    // The size test matters because resize would pad a shorter id with null characters. An id of
    // 75 characters keeps its first 60; one of 36 stays as it is.
    if (transaction.size() > kTransactionLength) transaction.resize(kTransactionLength);
    JSONObject arguments;
    arguments.set("transaction", transaction);
    arguments.set("price", static_cast<float>(payment.price->amount));
    arguments.set("productId", payment.productId);
    arguments.set("currency", payment.price->currency);
    arguments.set("event", "Purchase Finished");
    provider_.sendMessage(DevToDevMessage::RealPayment, arguments, paymentData(payment));
}

// Needs no price, unlike the finished payment.
void Statistics2_DevToDev::logRealMoneyPaymentCancel(const RealMoneyPayment& payment) {
    sendCustomEvent("Purchase Canceled", paymentData(payment));
}

void Statistics2_DevToDev::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) {
    sendCustomEvent("Purchase Initiated", paymentData(payment));
}

// The purchase is described twice under different keys: "id" and "amount" in the arguments are
// "productId" and "quantity" in the data. "type" is the category in the arguments but the currency
// in the data, so the two must not be mixed up.
void Statistics2_DevToDev::logInnerMoneyPayment(const InnerMoneyPayment& payment) {
    JSONObject arguments;
    arguments.set("id", payment.productId);
    arguments.set("type", payment.category);
    arguments.set("amount", payment.productQuantity);
    arguments.set("price", payment.priceAmount);
    arguments.set("currency", payment.priceCurrencyId);
    arguments.set("event", EVENT_ID_INNER_PURCHASE);
    StatisticsParametersPtr data = launchData();
    data->setInt("level", userLevel());
    data->setString("productId", payment.productId);
    data->setString("category", payment.category);
    data->setInt("price", payment.priceAmount);
    data->setInt("quantity", payment.productQuantity);
    data->setString("type", payment.priceCurrencyId);
    provider_.sendMessage(DevToDevMessage::InAppPurchase, arguments, withCaller(data, payment.additionalArguments));
}

void Statistics2_DevToDev::logFlowPoint(const std::string& category, const std::string& name) {
    StatisticsParametersPtr data = launchData();
    data->setString("category", category);
    data->setString("name", name);
    // Category "Shop" and name "Open" give the id "Shop - Open".
    data->setString("id", category + " - " + name);
    sendCustomEvent("Flow Point", data);
}

void Statistics2_DevToDev::logLevelWin(std::int32_t level, const StatisticsParametersPtr& additionalArguments) {
    StatisticsParametersPtr data = launchData();
    // This is the level that was played, not the user level that payments and general events
    // report.
    data->setInt("level", level);
    sendCustomEvent(EVENT_ID_LEVEL_WIN, withCaller(data, additionalArguments));
}

void Statistics2_DevToDev::logLevelLose(std::int32_t level, const StatisticsParametersPtr& additionalArguments) {
    StatisticsParametersPtr data = launchData();
    data->setInt("level", level);
    sendCustomEvent("Level Lose", withCaller(data, additionalArguments));
}

void Statistics2_DevToDev::logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                                               std::int64_t stepDurationMiliseconds) {
    // Step 1 also opens the tutorial: the plug-in first gets step -1, then step 1 with its
    // details. Other steps send one message.
    if (stepId == 1) {
        JSONObject start;
        start.set("step", DevToDevTutorialState_Start);
        provider_.sendMessage(DevToDevMessage::Tutorial, start, nullptr);
    }
    JSONObject arguments;
    arguments.set("event", "First Session Step");
    arguments.set("step", stepId);
    StatisticsParametersPtr data = launchData();
    data->setInt("stepId", stepId);
    data->setString("stepName", stepName);
    data->setInt("stepDuration", AnalyticsUtilities::lowBits(stepDurationMiliseconds));
    provider_.sendMessage(DevToDevMessage::Tutorial, arguments, data);
}

// A missing name is sent as an empty event name, not dropped.
void Statistics2_DevToDev::logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr& parameters) {
    StatisticsParametersPtr data = launchData();
    data->setInt("level", userLevel());
    sendCustomEvent(name.value_or(""), withCaller(data, parameters));
}

void Statistics2_DevToDev::logFirstSessionFinish(FirstSessionFinishReason reason, std::int32_t, const std::string&) {
    JSONObject arguments;
    if (reason == FirstSessionFinishReason::Completed) {
        arguments.set("step", DevToDevTutorialState_Finish);
    } else if (reason == FirstSessionFinishReason::Skipped) {
        arguments.set("step", DevToDevTutorialState_Skipped);
    } else {
        // Other reasons send nothing, so the tutorial gets no closing state from them.
        return;
    }
    provider_.sendMessage(DevToDevMessage::Tutorial, arguments, nullptr);
}

void Statistics2_DevToDev::logServiceEvent(const std::string& type) {
    StatisticsParametersPtr data = launchData();
    data->setString("type", type);
    sendCustomEvent("Service Event", data);
}

void Statistics2_DevToDev::logAhaMoment() {
    sendCustomEvent(EVENT_ID_AHA_MOMENT, launchData());
}

void Statistics2_DevToDev::setCustomValue(const std::string& key, const StatisticsParameters::Value& value) {
    StatisticsParameters pair;
    pair.setKey(key, value);
    // Wraps the single pair in a list to reuse its JSON form; element 0 is that pair's object.
    const std::optional<JSONObject> entry = pair.toJsonArray().getObject(0);
    provider_.sendMessage(DevToDevMessage::SetUserData, entry, nullptr);
}

}  // namespace bw
