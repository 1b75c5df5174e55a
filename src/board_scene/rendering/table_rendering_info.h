#pragma once

#include <cstdint>

#include "core/utils/size.h"
#include "core/utils/vector2.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

namespace bw {

namespace engine {
class GameObject;
}

// The geometry of one board on screen. Local positions are pixels from the board's lower-left corner in the
// items zone, x to the right and y up; one cell is `cellSize` pixels.
class TableRenderingInfo {
public:
    static constexpr float ITEM_SIZE_MULTIPLIER = 1.1f;

    // A cell size below one pixel is taken as one (and logged), so that conversions never divide by zero.
    TableRenderingInfo(std::int32_t cellSize, std::int32_t boardWidth, std::int32_t boardHeight,
                       engine::GameObject* itemsZone = nullptr);

    // The smaller of the zone's width per column and height per row, in whole pixels.
    static std::int32_t fitCellSize(std::int32_t zoneWidth, std::int32_t zoneHeight, std::int32_t boardWidth,
                                    std::int32_t boardHeight);

    std::int32_t cellSize() const { return cellSize_; }
    float texturesScale() const { return texturesScale_; }
    float itemScale() const { return itemScale_; }
    // The side of every item and overlay widget: round(cellSize x 1.1), halves to even.
    std::int32_t itemWidth() const { return itemWidth_; }
    Size contentSize() const { return contentSize_; }

    // The centre of board point p.
    Vector2 pointToPoint(Vector2 p) const;
    // Board units to local pixels, without the half-cell shift.
    Vector2 pointToPointFlexible(Vector2 p) const;
    // The world position of the centre of board point p: the items zone's transform applied; the local
    // position itself without a zone.
    engine::Vector3 tablePointToRealWorldSpace(Vector2 p) const;
    // Local pixels to fractional board units.
    Vector2 getTouchPoint(Vector2 v) const;

private:
    std::int32_t cellSize_;
    float texturesScale_ = 1.0f;
    float itemScale_ = 1.0f;
    std::int32_t itemWidth_;
    Size contentSize_;
    engine::Ref<engine::GameObject> itemsZone_;
};

}  // namespace bw
