/*
 * Converts a payment between a raw record and typed fields, with the same five keys both ways. A
 * missing product id or variation reads as empty text and does not refuse the record. toRecord
 * starts from a new object, so other keys of a record once read are not carried over.
 */
#include "game/economy/wallet/payment_transaction.h"

namespace bw {

PaymentTransaction PaymentTransaction::read(const RawJsonRecord& record) {
    const JSONObject& obj = record.json();
    PaymentTransaction transaction;
    transaction.productId = obj.getString("productId").value_or("");
    transaction.variation = obj.getString("variation").value_or("");
    transaction.dollarPrice = obj.getInt("dollarPrice");
    transaction.paymentDate = obj.getLong("paymentDate");
    transaction.sandbox = obj.getBool("sandbox");
    return transaction;
}

RawJsonRecord PaymentTransaction::toRecord() const {
    JSONObject obj;
    obj.set("productId", productId);
    obj.set("variation", variation);
    obj.set("dollarPrice", dollarPrice);
    obj.set("paymentDate", paymentDate);
    obj.set("sandbox", sandbox);
    return RawJsonRecord(obj);
}

}  // namespace bw
