/*
 * Copies and stores a cell by delegating to its content, adding only the key that tells a full
 * cell from an empty one.
 */
#include "game/board/model/merge_cell.h"

namespace bw {

namespace {

constexpr const char* kContentKey = "content";

}  // namespace

MergeCell MergeCell::clone() const {
    MergeCell copy;
    copy.coordinates_ = coordinates_;
    if (content) copy.content = content->clone();
    return copy;
}

JSONObject MergeCell::toJSON() const {
    return toJSON(content ? std::optional(content->storedValues()) : std::nullopt);
}

JSONObject MergeCell::toJSON(const std::optional<MergeCellContent::StoredValues>& content) {
    JSONObject obj;
    if (content) obj.set(kContentKey, MergeCellContent::toJSON(*content));
    return obj;
}

void MergeCell::fromJSON(const JSONObject& obj) {
    const std::optional<JSONObject> stored = obj.getObject(kContentKey);
    // The old content is replaced even when the key is absent, while the coordinates stay as they
    // were.
    content = stored ? MergeCellContent::readContent(*stored) : nullptr;
}

}  // namespace bw
