#include <gtest/gtest.h>

#include "platform/ui/nine_slice.h"

namespace bw::ui {
namespace {

struct Case {
    const char* name;
    render::RectF box;
    float border;
    // The corners' side and the centre's size in the box.
    float cornerWidth;
    float cornerHeight;
    float centreWidth;
    float centreHeight;
};

class NineSliceTest : public ::testing::TestWithParam<Case> {};

// The corners keep the border (or half of a box too small for two), the centre takes the rest, the pieces tile
// the box without gap, and each piece shows its own part of the image.
TEST_P(NineSliceTest, CornersKeepTheirSizeAndThePiecesTileTheBox) {
    const Case& c = GetParam();
    const auto pieces = nineSlicePieces(c.box, c.border, 0.25f, 0.125f);
    const SlicePiece& bottomLeft = pieces[0];
    const SlicePiece& centre = pieces[4];
    const SlicePiece& topRight = pieces[8];
    EXPECT_FLOAT_EQ(bottomLeft.box.width, c.cornerWidth);
    EXPECT_FLOAT_EQ(bottomLeft.box.height, c.cornerHeight);
    EXPECT_FLOAT_EQ(topRight.box.width, c.cornerWidth);
    EXPECT_FLOAT_EQ(topRight.box.height, c.cornerHeight);
    EXPECT_FLOAT_EQ(centre.box.width, c.centreWidth);
    EXPECT_FLOAT_EQ(centre.box.height, c.centreHeight);
    EXPECT_FLOAT_EQ(bottomLeft.box.x, c.box.x);
    EXPECT_FLOAT_EQ(bottomLeft.box.y, c.box.y);
    EXPECT_FLOAT_EQ(topRight.box.right(), c.box.right());
    EXPECT_FLOAT_EQ(topRight.box.bottom(), c.box.bottom());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        if (i % 3 != 2) {
            EXPECT_FLOAT_EQ(pieces[i].box.right(), pieces[i + 1].box.x) << "no gap to the right";
        }
        if (i < 6) {
            EXPECT_FLOAT_EQ(pieces[i].box.bottom(), pieces[i + 3].box.y) << "no gap above";
        }
    }
    EXPECT_EQ(bottomLeft.image, (DrawRegion{0.0f, 0.0f, 0.25f, 0.125f}));
    EXPECT_EQ(centre.image, (DrawRegion{0.25f, 0.125f, 0.75f, 0.875f}));
    EXPECT_EQ(topRight.image, (DrawRegion{0.75f, 0.875f, 1.0f, 1.0f}));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NineSliceTest,
    ::testing::Values(Case{"Wide", {-200.0f, -50.0f, 400.0f, 100.0f}, 32.0f, 32.0f, 32.0f, 336.0f, 36.0f},
                      Case{"Square", {0.0f, 0.0f, 64.0f, 64.0f}, 32.0f, 32.0f, 32.0f, 0.0f, 0.0f},
                      Case{"Flat", {10.0f, 10.0f, 300.0f, 40.0f}, 32.0f, 32.0f, 20.0f, 236.0f, 0.0f},
                      Case{"NoBorder", {0.0f, 0.0f, 100.0f, 80.0f}, 0.0f, 0.0f, 0.0f, 100.0f, 80.0f}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::ui
