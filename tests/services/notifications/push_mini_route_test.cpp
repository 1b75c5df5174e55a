#include "services/notifications/push_mini_route.h"

#include <gtest/gtest.h>

#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/level_manager.h"
#include "services/notifications/push_permission_route.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class PushMiniRouteTest : public test::EngineFixture {
protected:
    PushMiniRouteTest() { LevelManager::Instance(); }
    ~PushMiniRouteTest() override {
        LevelManager::relogin();
        ExperienceManager::relogin();
    }

    // Runs the step at the level and answers how often the launch went on.
    int run(std::int32_t level, bool freshStart) {
        ExperienceManager::Instance().currentLevel().setValue(level);
        MiniRouteParams args;
        args.freshStart = freshStart;
        int next = 0;
        PushMiniRoute::miniRoute(nullptr, args, [&next] { ++next; });
        return next;
    }
};

// The permission check is noted once per run of the program, so the cases go in this order.
TEST_F(PushMiniRouteTest, ThePermissionIsCheckedFromLevelFourAfterTheFirstLaunchOfARun) {
    EXPECT_EQ(run(3, false), 1);
    EXPECT_FALSE(PushPermissionRoute::askedInSession()) << "below level 4";
    EXPECT_EQ(run(4, true), 1);
    EXPECT_FALSE(PushPermissionRoute::askedInSession()) << "the run's fresh start";
    EXPECT_EQ(run(4, false), 1);
    EXPECT_TRUE(PushPermissionRoute::askedInSession());
}

}  // namespace
}  // namespace bw
