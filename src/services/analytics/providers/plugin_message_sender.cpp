/*
 * Builds the arguments and parameters that plug-in providers send, so that the same payment fields
 * go out under the same keys.
 */
#include "services/analytics/providers/plugin_message_sender.h"

namespace bw {

JSONObject pluginEventArguments(std::string_view name) {
    JSONObject arguments;
    arguments.set("event", name);
    return arguments;
}

// The caller picks the key for the currency id; Statistics2_AppMetrica passes "currency".
StatisticsParametersPtr pluginInnerPurchaseParameters(const InnerMoneyPayment& payment, std::string_view currencyKey) {
    auto parameters = std::make_shared<StatisticsParameters>();
    parameters->setString("productId", payment.productId);
    parameters->setString("category", payment.category);
    parameters->setInt("price", payment.priceAmount);
    parameters->setInt("quantity", payment.productQuantity);
    parameters->setString(currencyKey, payment.priceCurrencyId);
    return parameters;
}

// A missing record and a record without an id both give "", so callers can test for emptiness
// alone.
std::string storeTransactionId(const RealMoneyPayment& payment) {
    return payment.fullInappProduct ? payment.fullInappProduct->transactionId.value_or("") : std::string();
}

// The price is read without a test here, so the caller must make sure it is set, as
// Statistics2_AppMetrica::logRealMoneyPayment does by returning early.
JSONObject pluginPurchaseArguments(std::string_view event, const RealMoneyPayment& payment, bool withCategory) {
    JSONObject arguments = pluginEventArguments(event);
    arguments.set("transaction", storeTransactionId(payment));
    if (withCategory) arguments.set("category", payment.category.value_or(""));
    arguments.set("price", static_cast<float>(payment.price->amount));
    arguments.set("productId", payment.productId);
    arguments.set("currency", payment.price->currency);
    return arguments;
}

}  // namespace bw
