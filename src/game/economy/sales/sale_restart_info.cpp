/*
 * Turns the active offers and their end times into JSON and back, with the container leaving each
 * entry to SaleRestartInfo.
 */
#include "game/economy/sales/sale_restart_info.h"

#include "core/time/backend_time_extensions.h"

namespace bw {

void SaleRestartInfo::fromJSON(const JSONObject& obj) {
    saleId = obj.getString("saleId").value_or("");
    timeTillSaleEnd = BackendTimeExtensions::getTime(obj, "timeTillSaleEnd");
}

JSONObject SaleRestartInfo::toJSON() const {
    JSONObject obj;
    obj.set("saleId", saleId);
    BackendTimeExtensions::set(obj, "timeTillSaleEnd", timeTillSaleEnd);
    return obj;
}

void SaleRestartInfoContainer::fromJSON(const JSONObject& obj) {
    // Entries with an empty id stay in the list, unlike in SaleHistory, so positions match the
    // stored array.
    salesInfoList = JSONArray::read<SaleRestartInfo>(obj.getArray("salesInfoList"));
}

JSONObject SaleRestartInfoContainer::toJSON() const {
    JSONObject obj;
    obj.set("salesInfoList", JSONArray::toArray(salesInfoList));
    return obj;
}

}  // namespace bw
