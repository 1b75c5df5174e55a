/*
 * Computes a drawing depth from a layer's offset and a board row, with -1 from layerOffset marking
 * an unknown layer.
 */
#include "board_scene/rendering/base_depth.h"

namespace bw {

namespace {

std::int32_t layerOffset(ZDepth depth) {
    switch (depth) {
        case ZDepth::ItemsNormal:
            return 300;
        case ZDepth::CloudsDepth:
            return 500;
        case ZDepth::FlyingDepth:
            return 700;
        case ZDepth::DraggingDepth:
            return 1200;
        case ZDepth::PreDestroy:
            return 10;
        case ZDepth::BelowNormal:
            return 100;
    }
    return -1;
}

}  // namespace

std::int32_t baseDepth(ZDepth depth, Point point, std::int32_t boardHeight) {
    const std::int32_t offset = layerOffset(depth);
    if (offset < 0) return 0;
    // On a board 9 high, a normal item in row 2 gets (9 - 2) * 10 + 300 = 370.
    return (boardHeight - point.y) * 10 + offset;
}

}  // namespace bw
