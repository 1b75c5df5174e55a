/*
 * Checks the town's task icon, built with the whole town scene: its badge follows the count of
 * finishable tasks, and a click reaches both a lasting signal and a one-time hook.
 */
#include <gtest/gtest.h>

#include "shell/widgets/attention_icon.h"
#include "shell/widgets/candy_label.h"
#include "town/map/town_scene/town_scene_fixture.h"
#include "town/task_popup/task_icon.h"

namespace bw::test {
namespace {

class TaskIconTest : public TownSceneFixture {};

TEST_F(TaskIconTest, TheBadgeShowsTheReadyToFinishCountAndHidesAtZero) {
    ChooseLevelScene& town = buildTown();
    TaskIcon& icon = *town.taskIcon;
    AttentionIcon& badge = *icon.taskAttentionIcon;
    icon.setOpenTaskState(3);
    EXPECT_TRUE(badge.gameObject().activeSelf());
    EXPECT_EQ(badge.activeNumber->text(), "3");
    icon.setOpenTaskState(0);
    EXPECT_FALSE(badge.gameObject().activeSelf());
    // A negative count is treated like zero and not written on the badge.
    icon.setOpenTaskState(-1);
    EXPECT_FALSE(badge.gameObject().activeSelf());
}

TEST_F(TaskIconTest, AClickRunsTheHookOnceRaisesTheSignalAndHidesTheArrow) {
    ChooseLevelScene& town = buildTown();
    TaskIcon& icon = *town.taskIcon;
    int clicks = 0;
    int hooks = 0;
    icon.signalTaskIconClick().addListener([&clicks] { ++clicks; });
    icon.hookOnClick = [&hooks] { ++hooks; };
    icon.arrow->setVisible(true);
    icon.buttonClick();
    // The second click finds the hook already used up, while the listener hears both clicks: two
    // signals, one hook call.
    icon.buttonClick();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(icon.arrow->gameObject().activeSelf());
}

}  // namespace
}  // namespace bw::test
