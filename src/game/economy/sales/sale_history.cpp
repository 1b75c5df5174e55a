/*
 * Holds the offer history and carries it between the player record and the code that changes it.
 * readSaleHistory hands out a detached copy, the setters edit that copy, and
 * UpdateSaleHistoryAction puts a whole history back into the record. An edit therefore reaches the
 * record only when an action's updatePlayer runs. The setters all look the offer up by id and do
 * nothing for an unknown one.
 */
#include "game/economy/sales/sale_history.h"

#include <algorithm>
#include <exception>

#include "core/time/backend_time_extensions.h"
#include "game/economy/common/record_parts.h"
#include "platform/engine/log.h"
#include "record/player/player.h"

namespace bw {

namespace {

// Names the history both in the ongoing events and in the action's parameters, so a change here
// affects stored records and queued actions alike.
constexpr std::string_view kHistoryKey = "salesHistory";

}  // namespace

void SaleHistoryInfo::fromJSON(const JSONObject& obj) {
    // A missing id becomes an empty one, which SaleHistory::fromJSON then uses to drop the entry.
    saleId = obj.getString("saleId").value_or("");
    hasSaleBought = obj.getBool("hasSaleBought");
    timeSaleFinished = BackendTimeExtensions::getTime(obj, "timeSaleFinished");
    customParameters = obj.hasKey("customParameters") ? obj.getObject("customParameters") : std::nullopt;
}

JSONObject SaleHistoryInfo::toJSON() const {
    JSONObject obj;
    obj.set("saleId", saleId);
    obj.set("hasSaleBought", hasSaleBought);
    BackendTimeExtensions::set(obj, "timeSaleFinished", timeSaleFinished);
    // Copied deeply, so that an edit of the returned object cannot reach this entry's parameters.
    if (customParameters) obj.set("customParameters", deepCopy(*customParameters));
    return obj;
}

void SaleHistory::fromJSON(const JSONObject& obj) {
    saleHistoryInfo = JSONArray::read<SaleHistoryInfo>(obj.getArray("saleHistoryInfo"));
    // Ids "a", "", "b" leave "a", "b" in their old order.
    std::erase_if(saleHistoryInfo, [](const SaleHistoryInfo& info) { return info.saleId.empty(); });
}

JSONObject SaleHistory::toJSON() const {
    JSONObject obj;
    obj.set("saleHistoryInfo", JSONArray::toArray(saleHistoryInfo));
    return obj;
}

const SaleHistoryInfo* SaleHistory::getSaleInfoById(const std::string& id) const {
    // The first match wins: if two entries had the same id, the setters would reach only the
    // earlier one.
    const auto found = std::find_if(saleHistoryInfo.begin(), saleHistoryInfo.end(),
                                    [&](const SaleHistoryInfo& info) { return info.saleId == id; });
    // The pointer leads into the vector, so it must not be kept across addNewHistoryInfo, whose
    // push_back may move the entries.
    return found == saleHistoryInfo.end() ? nullptr : &*found;
}

SaleHistoryInfo* SaleHistory::getSaleInfoById(const std::string& id) {
    // std::as_const selects the const overload; without it this method would call itself without
    // end. The cast only removes the const added here.
    return const_cast<SaleHistoryInfo*>(std::as_const(*this).getSaleInfoById(id));
}

void SaleHistory::setSaleFinishedTime(BackendTime time, const std::string& id) {
    if (SaleHistoryInfo* info = getSaleInfoById(id)) info->timeSaleFinished = time;
}

void SaleHistory::setSaleBought(bool flag, const std::string& id) {
    if (SaleHistoryInfo* info = getSaleInfoById(id)) info->hasSaleBought = flag;
}

void SaleHistory::addCustomParameters(const std::string& id, JSONObject parameters) {
    // Replaces the earlier parameters as a whole; nothing is merged.
    if (SaleHistoryInfo* info = getSaleInfoById(id)) info->customParameters = std::move(parameters);
}

// Appends without looking for the id, so a caller checks isContainsSale first to keep ids unique.
// The new entry starts as not bought.
void SaleHistory::addNewHistoryInfo(const std::string& saleId, BackendTime endTime, JSONObject parameters) {
    SaleHistoryInfo info;
    info.saleId = saleId;
    info.timeSaleFinished = endTime;
    info.customParameters = std::move(parameters);
    saleHistoryInfo.push_back(std::move(info));
}

SaleHistory readSaleHistory(const Player& player) {
    if (!player.ongoingEvents) return {};
    const std::optional<JSONObject> stored = player.ongoingEvents->json().getObject(kHistoryKey);
    if (!stored) return {};
    try {
        // A read that throws must not stop the caller, so it ends in the log and an empty result;
        // the stored JSON is left as it was.
        return JSONObject::read<SaleHistory>(deepCopy(*stored));
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[SaleManager] the stored sale history does not read (") + failure.what() +
                           "); an empty history is used");
        return {};
    }
}

std::shared_ptr<UpdateSaleHistoryAction> UpdateSaleHistoryAction::fromParams(const JSONObject& params) {
    return std::make_shared<UpdateSaleHistoryAction>(
        JSONObject::read<SaleHistory>(params.getObject(kHistoryKey).value_or(JSONObject())));
}

JSONObject UpdateSaleHistoryAction::getActionParams() const {
    JSONObject params;
    params.set(kHistoryKey, history.toJSON());
    return params;
}

void UpdateSaleHistoryAction::updatePlayer(Player& player) {
    // Starts from a copy of all ongoing events, so that replacing the part changes the history and
    // keeps the other events' data. A record without that part gets one holding only the history.
    JSONObject events = player.ongoingEvents ? deepCopy(player.ongoingEvents->json()) : JSONObject();
    events.set(kHistoryKey, history.toJSON());
    player.ongoingEvents = newRecordPart(std::move(events));
}

}  // namespace bw
