/*
 * Computes the nine box and image pairs of a framed picture from four cut positions per axis, each
 * piece spanning two neighbouring cuts.
 */
#include "platform/ui/nine_slice.h"

#include <algorithm>

namespace bw::ui {

std::array<SlicePiece, 9> nineSlicePieces(const render::RectF& box, float border, float imageBorderX,
                                          float imageBorderY) {
    // For a box 30 wide and a border of 20 this gives 15, so the middle column has width 0 and no
    // width turns negative. The image fractions stay as given, so the corner art is squeezed, not
    // cropped.
    const float borderX = std::clamp(border, 0.0f, box.width / 2.0f);
    const float borderY = std::clamp(border, 0.0f, box.height / 2.0f);
    const std::array<float, 4> xs{box.x, box.x + borderX, box.right() - borderX, box.right()};
    const std::array<float, 4> ys{box.y, box.y + borderY, box.bottom() - borderY, box.bottom()};
    const std::array<float, 4> us{0.0f, imageBorderX, 1.0f - imageBorderX, 1.0f};
    const std::array<float, 4> vs{0.0f, imageBorderY, 1.0f - imageBorderY, 1.0f};
    std::array<SlicePiece, 9> pieces;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            pieces[row * 3 + column] = {{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                                        {us[column], vs[row], us[column + 1], vs[row + 1]}};
        }
    }
    return pieces;
}

}  // namespace bw::ui
