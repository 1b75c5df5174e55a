#include "record/api/store_charge_records.h"

#include "core/json/json_object.h"

namespace bw {

void StoreChargeRequest::fromJSON(const JSONObject& obj) {
    productId = obj.getString("productId").value_or("");
}

JSONObject StoreChargeRequest::toJSON() const {
    JSONObject obj;
    obj.set("productId", productId);
    return obj;
}

void StoreChargeResponse::fromJSON(const JSONObject& obj) {
    receiptId = obj.getString("receiptId").value_or("");
}

JSONObject StoreChargeResponse::toJSON() const {
    JSONObject obj;
    obj.set("receiptId", receiptId);
    return obj;
}

}  // namespace bw
