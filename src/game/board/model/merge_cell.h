#pragma once

#include <optional>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/utils/point.h"
#include "game/board/model/generic_table.h"
#include "game/board/model/merge_cell_content.h"

namespace bw {

// One board cell: empty or holding one content, which it owns. Stored as {"content": ...} or {}; the point
// comes from the cell's list position and is never stored.
class MergeCell : public JSONSupport, public ICell {
public:
    MergeCell() = default;
    MergeCell(MergeCell&&) noexcept = default;
    MergeCell& operator=(MergeCell&&) noexcept = default;
    MergeCell(const MergeCell&) = delete;
    MergeCell& operator=(const MergeCell&) = delete;

    Point coordinates() const override { return coordinates_; }
    void setCoordinates(Point point) override { coordinates_ = point; }

    // None for an empty cell.
    MergeCellContentPtr content;

    // The same point and a clone of the content.
    MergeCell clone() const;

    JSONObject toJSON() const override;
    // The stored cell holding content of these values, or none.
    static JSONObject toJSON(const std::optional<MergeCellContent::StoredValues>& content);
    // A content without a known item leaves the cell empty.
    void fromJSON(const JSONObject& obj) override;

private:
    Point coordinates_;
};

}  // namespace bw
