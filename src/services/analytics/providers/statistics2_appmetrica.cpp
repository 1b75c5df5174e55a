/*
 * Sends events and payments to the AppMetrica plug-in provider and keeps a stored list of payments
 * already reported. Named events run through sendAppMetricaEvent, which adds the extra data, and
 * then through send, which logs in debug mode; Init and RealPayment go to send directly. The
 * constructor sends Init before it registers the object in the static slot, so logDirectEvent
 * reaches only an object that has been through that step.
 */
#include "services/analytics/providers/statistics2_appmetrica.h"

#include <algorithm>

#include "core/storage/key_value.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

Statistics2_AppMetrica*& lastInstance() {
    static Statistics2_AppMetrica* instance = nullptr;
    return instance;
}

// Empty text gives no parts rather than one empty part, so an empty stored value means an empty
// list. "a,b" gives "a" and "b"; the text after the last comma is added once the loop ends.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::string::size_type start = 0;
    for (std::string::size_type comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(text.substr(start, comma - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Reverses splitAtCommas for ids that are not empty and hold no comma: "a" and "b" give "a,b".
std::string joinedWithCommas(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += ',';
        text += part;
    }
    return text;
}

}  // namespace

std::string_view messageName(AppMetricaMessage message) {
    switch (message) {
        case AppMetricaMessage::Init:
            return "Init";
        case AppMetricaMessage::Event:
            return "Event";
        case AppMetricaMessage::RealPayment:
            return "RealPayment";
    }
    return "";
}

Statistics2_AppMetrica::Statistics2_AppMetrica(Config config, std::shared_ptr<IAppMetricaProvider> provider)
    : config_(std::move(config)), provider_(std::move(provider)) {
    // The key is read from config_ because the parameter has been moved from. provider_ must not
    // be null, since send uses it at once.
    JSONObject init;
    init.set("apiKey", config_.apiKey);
    send(AppMetricaMessage::Init, init, nullptr);
    lastInstance() = this;
}

Statistics2_AppMetrica::~Statistics2_AppMetrica() {
    if (lastInstance() == this) lastInstance() = nullptr;
}

void Statistics2_AppMetrica::logDirectEvent(const std::string& eventId, const StatisticsParametersPtr& args) {
    if (Statistics2_AppMetrica* instance = lastInstance()) instance->sendAppMetricaEvent(eventId, args);
}

void Statistics2_AppMetrica::send(AppMetricaMessage message, const JSONObject& arguments,
                                  const StatisticsParametersPtr& parameters) {
    if (config_.isDebug) {
        engine::Log::log("AppMetrica: " + std::string(messageName(message)) + " " +
                         AnalyticsUtilities::maskedText(arguments) + "/" + convertToString(parameters));
    }
    provider_->sendMessage(message, arguments, parameters);
}

void Statistics2_AppMetrica::sendAppMetricaEvent(std::string_view name, StatisticsParametersPtr parameters) {
    // Null parameters become an empty set, so the writer below has an object to fill; logAhaMoment
    // relies on this. Otherwise the writer is handed the caller's object, not a clone.
    if (!parameters) parameters = std::make_shared<StatisticsParameters>();
    if (config_.extraDataWriter) config_.extraDataWriter(*parameters);
    send(AppMetricaMessage::Event, pluginEventArguments(name), parameters);
}

std::vector<std::string>& Statistics2_AppMetrica::reportedTransactions() {
    // The stored text is read once, on the first call; after that the list in memory is used, and
    // addReportedTransaction keeps both in step.
    if (!reportedTransactions_) reportedTransactions_ = splitAtCommas(storageReportedTransactions_.value());
    return *reportedTransactions_;
}

void Statistics2_AppMetrica::addReportedTransaction(const std::string& transactionId) {
    std::vector<std::string>& reported = reportedTransactions();
    reported.push_back(transactionId);
    storageReportedTransactions_.setValue(joinedWithCommas(reported));
    // Flushed at once, before logRealMoneyPayment sends anything, so that the id is not left
    // waiting in the store while the payment goes out.
    KeyValue::flush();
}

void Statistics2_AppMetrica::logPaymentState(std::string_view event, const RealMoneyPayment& payment) {
    auto parameters = std::make_shared<StatisticsParameters>();
    parameters->setString("productId", payment.productId);
    parameters->setString("category", payment.category.value_or(""));
    // Unlike a completed payment, a started or cancelled one is reported even without a price; the
    // field is then left out.
    if (payment.price) parameters->setString("price", AnalyticsUtilities::priceText(*payment.price));
    sendAppMetricaEvent(event, parameters);
}

void Statistics2_AppMetrica::logRealMoneyPaymentCancel(const RealMoneyPayment& payment) {
    logPaymentState("Purchase Canceled", payment);
}

void Statistics2_AppMetrica::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment) {
    logPaymentState("Purchase Initiated", payment);
}

void Statistics2_AppMetrica::logRealMoneyPayment(const RealMoneyPayment& payment) {
    if (!payment.price) return;
    const std::string transaction = storeTransactionId(payment);
    // Without a store record there is no id to tell one payment from another: each is reported.
    if (!transaction.empty()) {
        const std::vector<std::string>& reported = reportedTransactions();
        if (std::find(reported.begin(), reported.end(), transaction) != reported.end()) return;
        // Recorded before sending: a second call with the id "T1" returns above, even if the first
        // send failed.
        addReportedTransaction(transaction);
    }
    send(AppMetricaMessage::RealPayment, pluginPurchaseArguments("Purchase", payment, true), nullptr);

    // One payment gives two messages: the revenue message above and this named event. The
    // additional arguments go in first, the fixed fields after them.
    auto parameters = std::make_shared<StatisticsParameters>();
    appendTo(payment.additionalArguments, parameters);
    const std::string amount = AnalyticsUtilities::amountText(payment.price->amount);
    parameters->setString("inapp_id", payment.productId);
    parameters->setString("currency", payment.price->currency);
    parameters->setString("price", amount);
    // An amount text of "4.99" with "USD" gives "4.99USD".
    parameters->setString("price_full", amount + payment.price->currency);
    parameters->setString("inapp_type", payment.category.value_or(""));
    parameters->setString("transaction", transaction);
    sendAppMetricaEvent("payment_succeed", parameters);
}

void Statistics2_AppMetrica::logInnerMoneyPayment(const InnerMoneyPayment& payment) {
    sendAppMetricaEvent("inner_currency_transaction", pluginInnerPurchaseParameters(payment, "currency"));
}

void Statistics2_AppMetrica::logFirstSessionStep(std::int32_t stepId, const std::string& stepName,
                                                 std::int64_t stepDurationMiliseconds) {
    auto parameters = std::make_shared<StatisticsParameters>();
    parameters->setInt("step_number", stepId);
    // Step 3 named "merge" gives "3_merge".
    parameters->setString("step", std::to_string(stepId) + "_" + stepName);
    parameters->setInt("step_duration", AnalyticsUtilities::lowBits(stepDurationMiliseconds));
    sendAppMetricaEvent("tutorial", parameters);
}

void Statistics2_AppMetrica::logEvent(const std::optional<std::string>& name,
                                      const StatisticsParametersPtr& parameters) {
    if (name) sendAppMetricaEvent(*name, parameters);
}

void Statistics2_AppMetrica::logAhaMoment() {
    sendAppMetricaEvent("tutorial_finish", nullptr);
}

}  // namespace bw
