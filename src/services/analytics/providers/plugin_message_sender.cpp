#include "services/analytics/providers/plugin_message_sender.h"

namespace bw {

JSONObject pluginEventArguments(std::string_view name) {
    JSONObject arguments;
    arguments.set("event", name);
    return arguments;
}

std::string storeTransactionId(const RealMoneyPayment& payment) {
    return payment.fullInappProduct ? payment.fullInappProduct->transactionId.value_or("") : std::string();
}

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
