/*
 * Compares rendered frames with stored pictures, using the game's own art. The constructor copies
 * that art under the sprite root of the UI fixture, and matchesGolden() then either stores a frame
 * as the new picture or compares the two pixel by pixel.
 */
#include "support/board_art/board_art_fixture.h"

#include <cstdlib>

namespace bw::test {

BoardArtTest::BoardArtTest() {
    std::filesystem::copy(BW_SOURCE_DIR "/data/art", spriteRoot() / "art", std::filesystem::copy_options::recursive);
}

::testing::AssertionResult BoardArtTest::matchesGolden(const render::Image& frame, const std::string& name,
                                                       int tolerance) const {
    const std::filesystem::path golden = std::filesystem::path(BW_SOURCE_DIR "/tests/board_scene/golden") / name;
    // Only the variable's presence counts, so a value of 0 also turns on writing. In that mode
    // nothing is compared, and the check succeeds if the file can be written.
    if (std::getenv("BW_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(golden.parent_path());
        if (!frame.savePng(golden)) return ::testing::AssertionFailure() << "cannot write " << golden;
        return ::testing::AssertionSuccess();
    }
    const std::optional<render::Image> expected = render::Image::loadPng(golden);
    if (!expected) return ::testing::AssertionFailure() << "no golden picture " << golden;
    // Sizes must agree before the loop, which reads both pictures at the same coordinates.
    if (expected->width() != frame.width() || expected->height() != frame.height())
        return ::testing::AssertionFailure() << "size differs from " << golden;
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const render::Rgba8 a = frame.at(x, y);
            const render::Rgba8 b = expected->at(x, y);
            // A difference equal to the tolerance passes: with 2, 100 against 102 is accepted and
            // 100 against 103 is not. A pixel counts once however many channels differ, and alpha
            // isn't compared.
            if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance)
                ++differing;
        }
    }
    if (differing > 0) {
        // Keeps the frame that failed, so it can be looked at beside the golden picture.
        frame.savePng(shotPath("actual_" + name));
        return ::testing::AssertionFailure() << differing << " pixels differ from " << golden;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace bw::test
