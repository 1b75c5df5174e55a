/*
 * Writes and reads a decor item under three short keys, which must match in both directions; a
 * missing state reads as empty.
 */
#include "tools/editor/paid_decor_item.h"

namespace bw {

JSONObject PaidDecorItem::toJSON() const {
    JSONObject obj;
    obj.set("se", serverId);
    obj.set("st", mapState);
    obj.set("pr", price);
    return obj;
}

void PaidDecorItem::fromJSON(const JSONObject& obj) {
    serverId = obj.getInt("se");
    mapState = obj.getString("st").value_or("");
    price = obj.getInt("pr");
}

}  // namespace bw
