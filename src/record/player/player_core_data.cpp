/*
 * Reads and writes the economy part: the amounts as integers, the transactions as a list of raw
 * records, the confirmed ones as GUIDs, and the rest as shared raw parts.
 */
#include "record/player/player_core_data.h"

#include "core/json/json_extensions.h"
#include "record/player/record_reading.h"

namespace bw {

// Every field is replaced, so nothing from before the read is merged in, including confirmed
// transactions that were added locally.
void PlayerCoreData::fromJSON(const JSONObject& obj) {
    coins = obj.getInt("coins");
    crystals = obj.getInt("crystals");
    balances = readPart<RawJsonRecord>(obj, "balances");
    transactions = JsonExtensions::readArray<RawJsonRecord>(obj, "transactions");
    confirmedTransactions = JsonExtensions::readArrayGuid(obj, "confirmedTransactions");
    playerProgressivePrice = readPart<RawJsonRecord>(obj, "playerProgressivePrice");
    userInfo = readPart<RawJsonRecord>(obj, "userInfo");
}

JSONObject PlayerCoreData::toJSON() const {
    JSONObject obj;
    obj.set("coins", coins);
    obj.set("crystals", crystals);
    writePart(obj, "balances", balances);
    obj.set("transactions", transactions);
    // The GUIDs go out as their text form, so a confirmed id is written as toString gives it, not
    // necessarily as it was spelled when read.
    std::vector<std::string> guids;
    for (const crypto::Guid& guid : confirmedTransactions) guids.push_back(guid.toString());
    obj.set("confirmedTransactions", JSONArray::toArray(guids));
    writePart(obj, "playerProgressivePrice", playerProgressivePrice);
    writePart(obj, "userInfo", userInfo);
    return obj;
}

}  // namespace bw
