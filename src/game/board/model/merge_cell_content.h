#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/board/model/merge_enums.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/time_constraint_info.h"

namespace bw {

class MergeCellContent;
using MergeCellContentPtr = std::shared_ptr<MergeCellContent>;

// One item on a board (in a cell, in the pending list or in the inventory) with its production counters,
// state tag and blocking layer. A content is in at most one place at a time.
class MergeCellContent : public IJsonSupport {
public:
    // Takes the next id; every counter 0, no time, tag and layer None.
    MergeCellContent();
    explicit MergeCellContent(MergeItemPtr item);

    MergeCellContent(const MergeCellContent&) = delete;
    MergeCellContent& operator=(const MergeCellContent&) = delete;

    // A process-wide serial number that tells contents apart while the game runs; never stored.
    std::int32_t id() const { return id_; }

    // The shared catalogue item, not owned.
    MergeItemPtr item;
    // Counts only when the item's productionLimit is above 0.
    std::int32_t remainingProductionLimit = 0;
    // Items left in the current batch.
    std::int32_t remainingItems = 0;
    MergeCellContentTag tag = MergeCellContentTag::None;
    // Game-server milliseconds of the last batch refill or bubble start; 0 when unset.
    std::int64_t lastItemRespawn = 0;
    BlockingLayerType blockingLayers = BlockingLayerType::None;
    // Run-time views of the board mechanics; never stored, never cloned.
    std::optional<TimeConstraintInfo> timeConstraintInfo;
    std::optional<IdleBehaviourInfo> idleBehaviourInfo;

    // A new content (new id) with the same item, counters, time, layer and tag.
    MergeCellContentPtr clone() const;
    // Moves a set respawn time by the difference (not below 0).
    void propagateTime(std::int64_t timeDiff);

    // The values a content stores, and nothing else: equal values store equal objects.
    struct StoredValues {
        MergeItemPtr item;
        std::int32_t remainingProductionLimit = 0;
        std::int32_t remainingItems = 0;
        std::int64_t lastItemRespawn = 0;
        BlockingLayerType blockingLayers = BlockingLayerType::None;
        MergeCellContentTag tag = MergeCellContentTag::None;

        bool operator==(const StoredValues&) const = default;
    };
    StoredValues storedValues() const;
    static JSONObject toJSON(const StoredValues& values);

    JSONObject toJSON() const override { return toJSON(storedValues()); }
    // An item id the catalogue does not know is logged and leaves the item empty; the caller drops it.
    void fromJSON(const JSONObject& obj) override;

    // The contents of a stored array, without those whose item the catalogue does not know.
    static std::vector<MergeCellContentPtr> readFromJson(const std::optional<JSONArray>& array);
    // A content read from the object; none when its item is unknown.
    static MergeCellContentPtr readContent(const JSONObject& obj);

private:
    // Ids differ across every content of the process; the board's workers make contents too.
    static inline std::atomic<std::int32_t> nextId_{1};
    const std::int32_t id_;
};

}  // namespace bw
