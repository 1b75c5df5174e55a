/*
 * Checks, for a table of screen sizes, the scale that fits the design to the screen width and the
 * centred safe area. Both are worked out from the screen's pixel size alone.
 */
#include "platform/ui/screen_metrics.h"

#include <gtest/gtest.h>

#include <ostream>

namespace bw::render {
// GoogleTest finds this through argument-dependent lookup, so it must stand in the namespace of
// RectF.
void PrintTo(const RectF& rect, std::ostream* out) {
    *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}
}  // namespace bw::render

namespace bw::ui {
namespace {

struct FitCase {
    render::PixelSize screen;
    float pixelsPerUnit;
    int activeHeight;
};

class FitToWidthTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToWidthTest, TheDesignWidthFillsTheScreenWidth) {
    const UiScale scale = fitToWidth(GetParam().screen);
    EXPECT_FLOAT_EQ(scale.pixelsPerUnit, GetParam().pixelsPerUnit);
    EXPECT_EQ(scale.activeHeight, GetParam().activeHeight);
}

// The scale is the screen width over 1080 and the active height the screen height over that scale:
// 2048 / (1536 / 1080) = 1440. An empty screen falls back to scale 1 and height 1920.
INSTANTIATE_TEST_SUITE_P(Screens, FitToWidthTest,
                         ::testing::Values(FitCase{{1080, 1920}, 1.0f, 1920}, FitCase{{540, 960}, 0.5f, 1920},
                                           FitCase{{1080, 2400}, 1.0f, 2400},
                                           FitCase{{1536, 2048}, 1536.0f / 1080, 1440}, FitCase{{0, 0}, 1.0f, 1920}));

struct SafeAreaCase {
    render::PixelSize screen;
    render::RectF area;
};

class SafeAreaTest : public ::testing::TestWithParam<SafeAreaCase> {};

TEST_P(SafeAreaTest, IsNarrowedToHalfTheHeightAndCentred) {
    EXPECT_EQ(safeArea(GetParam().screen), GetParam().area);
}

// At 1080 x 1920 the width is cut to 960, leaving (1080 - 960) / 2 = 60 on each side. Margins are
// whole pixels: at 1003 x 1999 the 1.75 becomes 1, so the width is 1001.
INSTANTIATE_TEST_SUITE_P(Screens, SafeAreaTest,
                         ::testing::Values(SafeAreaCase{{1080, 1920}, {60, 0, 960, 1920}},
                                           SafeAreaCase{{1000, 2000}, {0, 0, 1000, 2000}},
                                           SafeAreaCase{{900, 2000}, {0, 0, 900, 2000}},
                                           SafeAreaCase{{1003, 1999}, {1, 0, 1001, 1999}},
                                           SafeAreaCase{{1920, 1080}, {690, 0, 540, 1080}}));

}  // namespace
}  // namespace bw::ui
