/*
 * Creates the icon under a fresh parent object, initialises it with level counts and reads back
 * its label, bar, visibility and click signal. The engine fixture's clock is stepped by hand to
 * get past the show animation.
 */
#include "events/treasure_chest/screens/treasure_chest_icon.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.h"
#include "shell/widgets/gg_button.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class TreasureChestIconTest : public test::EngineFixture {
protected:
    TreasureChestIcon& makeIcon() { return TreasureChestIcon::create(*engine::GameObject::create("Town")); }
};

TEST_F(TreasureChestIconTest, TheLevelsGainedAreClampedIntoTheRaceAndShownAsAFraction) {
    struct Case {
        std::int32_t current;
        std::int32_t clamped;
        const char* label;
        float bar;
    };
    // Ten levels in total: 12 is cut to 10 and fills the bar, -1 is raised to 0 and empties it,
    // and 4 gives 4 / 10 = 0.4.
    const Case cases[] = {
        {12, 10, "10/10", 1.0f}, {-1, 0, "0/10", 0.0f}, {4, 4, "4/10", 0.4f}, {10, 10, "10/10", 1.0f}};
    for (const Case& c : cases) {
        TreasureChestIcon& icon = makeIcon();
        // Not const, because init() writes the clamped level back into it.
        TreasureChestIcon::Params params{.currentLevel = c.current, .totalLevels = 10};
        icon.init(params);
        EXPECT_EQ(params.currentLevel, c.clamped) << "written back for " << c.current;
        EXPECT_EQ(icon.progressLevels->text(), c.label) << c.current;
        EXPECT_FLOAT_EQ(icon.progressBar->value(), c.bar) << c.current;
    }
}

TEST_F(TreasureChestIconTest, ItShowsAndHidesOnceAndItsButtonRaisesTheClick) {
    TreasureChestIcon& icon = makeIcon();
    TreasureChestIcon::Params params{.currentLevel = 3, .totalLevels = 10};
    icon.init(params);
    int clicks = 0;
    icon.signalOnClick.addListener([&clicks] { ++clicks; });
    EXPECT_FALSE(icon.gameObject().activeSelf()) << "hidden until shown";
    icon.show();
    EXPECT_TRUE(icon.gameObject().activeSelf());
    EXPECT_TRUE(icon.showStarted());
    // Steps a tenth of a second beyond the animation, so the press comes after showing has ended.
    stepSeconds(TreasureChestIcon::SHOW_DURATION + 0.1);
    icon.button->onClick();
    EXPECT_EQ(clicks, 1);
    icon.hide();
    // A repeated hide has to be harmless and leave the hide under way.
    icon.hide();
    EXPECT_TRUE(icon.hideStarted());
}

}  // namespace
}  // namespace bw
