/*
 * Creates, copies and stores the contents of board places. Saving goes through StoredValues, a
 * plain snapshot that can be compared or written without the content itself. Loading fills a new
 * content and uses a null item as the sign of failure, which readContent turns into no content at
 * all.
 */
#include "game/board/model/merge_cell_content.h"

#include <atomic>
#include <string>
#include <utility>

#include "core/json/json_conversion.h"
#include "game/board/model/board_clock.h"
#include "game/board/model/merge_items_catalogue.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// These names are the saved format: renaming one cuts off the values already stored under it.
constexpr const char* kItemKey = "item";
constexpr const char* kProductionLimitKey = "productionLimit";
constexpr const char* kRemainingItemsKey = "remainingItems";
constexpr const char* kLastRespawnKey = "lastRespawn";
constexpr const char* kBlockingLayersKey = "blockingLayers";
constexpr const char* kTagKey = "tag";

// Zero and negative values are left out, so a content whose only positive counter is
// remainingItems 3 stores just its item and that number.
void setWhenPositive(JSONObject& obj, const char* key, std::int32_t value) {
    if (value > 0) obj.set(key, value);
}

}  // namespace

// fetch_add returns the value before the increment, so the first id is 1 and threads creating
// contents together still get different ids.
MergeCellContent::MergeCellContent() : id_(nextId_.fetch_add(1)) {}

MergeCellContent::MergeCellContent(MergeItemPtr item) : MergeCellContent() {
    this->item = std::move(item);
}

// The item pointer is shared, not duplicated. A new stored field has to be added here as well as
// in StoredValues, storedValues, toJSON and fromJSON, or copies and saves lose it.
MergeCellContentPtr MergeCellContent::clone() const {
    auto copy = std::make_shared<MergeCellContent>(item);
    copy->remainingProductionLimit = remainingProductionLimit;
    copy->remainingItems = remainingItems;
    copy->lastItemRespawn = lastItemRespawn;
    copy->blockingLayers = blockingLayers;
    copy->tag = tag;
    return copy;
}

void MergeCellContent::propagateTime(std::int64_t timeDiff) {
    // An unset time stays 0, since shifting it would invent a respawn time; 10000 moved by -4000
    // becomes 6000.
    if (lastItemRespawn > 0) lastItemRespawn = BoardClock::plus(lastItemRespawn, timeDiff);
}

MergeCellContent::StoredValues MergeCellContent::storedValues() const {
    return {item, remainingProductionLimit, remainingItems, lastItemRespawn, blockingLayers, tag};
}

JSONObject MergeCellContent::toJSON(const StoredValues& values) {
    JSONObject obj;
    obj.set(kItemKey, values.item ? values.item->serializeId() : std::string());
    setWhenPositive(obj, kProductionLimitKey, values.remainingProductionLimit);
    setWhenPositive(obj, kRemainingItemsKey, values.remainingItems);
    if (values.lastItemRespawn > 0) obj.set(kLastRespawnKey, values.lastItemRespawn);
    setWhenPositive(obj, kBlockingLayersKey, static_cast<std::int32_t>(values.blockingLayers));
    setWhenPositive(obj, kTagKey, static_cast<std::int32_t>(values.tag));
    return obj;
}

void MergeCellContent::fromJSON(const JSONObject& obj) {
    try {
        const std::string itemId = obj.getString(kItemKey).value_or("");
        item = MergeItemsCatalogue::current().getItemBySerializationId(itemId);
        if (!item) engine::Log::exception("[MergeCellContent] Can't read find " + itemId);
        remainingProductionLimit = obj.getInt(kProductionLimitKey);
        remainingItems = obj.getInt(kRemainingItemsKey);
        lastItemRespawn = obj.getLong(kLastRespawnKey);
        blockingLayers = static_cast<BlockingLayerType>(obj.getInt(kBlockingLayersKey));
        tag = static_cast<MergeCellContentTag>(obj.getInt(kTagKey));
    } catch (const JsonConversionError& error) {
        engine::Log::exception(std::string("[MergeCellContent] Can't read content: ") + error.what());
        // The item may already be set when a later field fails to convert. Clearing it marks the
        // whole content as unreadable, whatever the counters hold by then.
        item = nullptr;
    }
}

MergeCellContentPtr MergeCellContent::readContent(const JSONObject& obj) {
    auto content = std::make_shared<MergeCellContent>();
    content->fromJSON(obj);
    return content->item ? content : nullptr;
}

std::vector<MergeCellContentPtr> MergeCellContent::readFromJson(const std::optional<JSONArray>& array) {
    std::vector<MergeCellContentPtr> contents;
    if (!array) return contents;
    contents.reserve(static_cast<std::size_t>(array->Count()));
    for (int i = 0; i < array->Count(); ++i) {
        // An element that is not an object reads as one without an item, which is logged and dropped.
        const JSONObject element = array->getObject(i).value_or(JSONObject());
        // Dropped elements leave no gap, so a position in the result need not match the position
        // in the stored array.
        if (MergeCellContentPtr content = readContent(element)) contents.push_back(std::move(content));
    }
    return contents;
}

}  // namespace bw
