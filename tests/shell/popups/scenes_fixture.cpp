/*
 * Registers three scenes by name so tests can open them.
 */
#include "shell/popups/scenes_fixture.h"

namespace bw::test {

ScenesTest::ScenesTest() {
    registerScene<TownScene>("Town");
    registerScene<BoardScene>("Board");
    registerScene<CoverScene>("Cover");
}

}  // namespace bw::test
