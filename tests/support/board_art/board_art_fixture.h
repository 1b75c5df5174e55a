#pragma once

#include <filesystem>
#include <string>

#include "platform/render/image.h"
#include "support/ui/ui_fixture.h"

namespace bw::test {

// The UI suite's headless screen with the game's drawn pictures (data/art) as its sprites.
class BoardArtTest : public test::UiTest {
protected:
    BoardArtTest();

    // Compares the frame with the golden picture of that name in tests/board_scene/golden; writes the golden picture
    // instead when $BW_UPDATE_GOLDEN is set. Channels may differ by `tolerance`.
    ::testing::AssertionResult matchesGolden(const render::Image& frame, const std::string& name,
                                             int tolerance = 2) const;
};

}  // namespace bw::test
