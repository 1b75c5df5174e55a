#pragma once

#include <array>

#include "platform/render/geometry.h"
#include "platform/ui/image_widget.h"

namespace bw::ui {

// One of the nine pieces of a framed image: where it lands in the widget's local box and which part of the image
// it shows (fractions from the image's bottom-left corner, as a draw region).
struct SlicePiece {
    render::RectF box;
    DrawRegion image;
};

// Cuts `box` and the image into a 3 x 3 grid: corners keep `border` UI units (the image's `imageBorderX` and
// `imageBorderY` fractions), edges stretch along their side and the centre both ways. A box narrower or lower than
// two borders shrinks its corners to half of it. Pieces run row by row from the bottom-left.
std::array<SlicePiece, 9> nineSlicePieces(const render::RectF& box, float border, float imageBorderX,
                                          float imageBorderY);

}  // namespace bw::ui
