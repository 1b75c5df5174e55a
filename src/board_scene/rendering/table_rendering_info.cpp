/*
 * Converts between board units, pixels local to the items zone and world positions, all from one
 * whole-pixel cell size that the constructor fixes. fitCellSize can supply that size beforehand,
 * as it needs no instance. The two directions are not mirror images: pointToPoint adds half a cell
 * to reach a centre, while getTouchPoint only divides, so the centre of cell (2, 3) comes back as
 * (2.5, 3.5).
 */
#include "board_scene/rendering/table_rendering_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/rounding.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"

namespace bw {

TableRenderingInfo::TableRenderingInfo(std::int32_t cellSize, std::int32_t boardWidth, std::int32_t boardHeight,
                                       engine::GameObject* itemsZone)
    : cellSize_(cellSize), itemsZone_(itemsZone) {
    // The clamp has to come before the two derived sizes below, which would otherwise be computed
    // from the rejected value.
    if (cellSize_ < 1) {
        engine::Log::warning(fmt::format("[TableRenderingInfo] cell size {} is below one pixel; drawn as 1", cellSize));
        cellSize_ = 1;
    }
    // A cell of 64 pixels gives 70.4, so items are 70 pixels wide.
    itemWidth_ = static_cast<std::int32_t>(roundHalfToEven(static_cast<float>(cellSize_) * ITEM_SIZE_MULTIPLIER));
    contentSize_ = Size(cellSize_ * boardWidth, cellSize_ * boardHeight);
}

std::int32_t TableRenderingInfo::fitCellSize(std::int32_t zoneWidth, std::int32_t zoneHeight, std::int32_t boardWidth,
                                             std::int32_t boardHeight) {
    // An empty board yields 0 instead of dividing by zero; the constructor would raise that 0 to
    // 1.
    if (boardWidth <= 0 || boardHeight <= 0) return 0;
    // Integer division drops the remainder, so the whole board fits: a 720 x 900 zone with 7 x 9
    // cells gives min(102, 100) = 100.
    return std::min(zoneWidth / boardWidth, zoneHeight / boardHeight);
}

Vector2 TableRenderingInfo::pointToPoint(Vector2 p) const {
    const auto size = static_cast<float>(cellSize_);
    return Vector2{(p.x + 0.5f) * size, (p.y + 0.5f) * size};
}

Vector2 TableRenderingInfo::pointToPointFlexible(Vector2 p) const {
    const auto size = static_cast<float>(cellSize_);
    return Vector2{p.x * size, p.y * size};
}

engine::Vector3 TableRenderingInfo::tablePointToRealWorldSpace(Vector2 p) const {
    const Vector2 local = pointToPoint(p);
    const engine::Vector3 point{local.x, local.y, 0.0f};
    engine::GameObject* zone = itemsZone_.get();
    return zone ? zone->transform().transformPoint(point) : point;
}

Vector2 TableRenderingInfo::getTouchPoint(Vector2 v) const {
    const auto size = static_cast<float>(cellSize_);
    return Vector2{v.x / size, v.y / size};
}

}  // namespace bw
