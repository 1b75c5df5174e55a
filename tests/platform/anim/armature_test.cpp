/*
 * Builds an armature from a small hand-written export and checks how its timelines move bones and
 * switch slots as time passes. The fixture turns the text into a skeleton file, has the manager
 * build the armature before each test and destroys it afterwards. Two tests play the animation,
 * push the armature's own clock forward by frames and read the poses. The last one hands the
 * armature back early and rebuilds it, to watch the counters of the shared object pools.
 */
#include "platform/anim/runtime/armature.h"
#include "platform/anim/runtime/pool.h"
#include "platform/anim/skeleton_event_dispatcher.h"
#include "platform/anim/skeleton_slots.h"
#include "platform/anim/ui_skeleton_manager.h"
#include "support/anim/anim_test_files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw::anim {
namespace {

// Bone "arm" moves x 0 -> 10 linearly over frames 0..10, then is stepped at 20 from frame 10; rotates by a
// curve; slot "b" switches display at frame 5; z-order swaps the two slots at frame 6.
const char* kTimelines =
    R"({"name": "t", "armature": [{"name": "t", "canvas": {"x": 0, "y": 0, "width": 10, "height": 10},
  "bone": [{"name": "root"}, {"name": "arm", "parent": "root"}],
  "slot": [{"name": "a", "parent": "root"}, {"name": "b", "parent": "arm"}],
  "skin": [{"slot": [{"name": "a", "display": [{"name": "dot"}]},
                     {"name": "b", "display": [{"name": "dot"}, {"name": "dot"}]}]}],
  "animation": [{"name": "go", "duration": 20, "bone": [{"name": "arm",
      "translate": [{"frame": 0, "x": 0}, {"frame": 10, "x": 10, "tween": "stepped"}, {"frame": 15, "x": 20}],
      "rotate": [{"frame": 0, "rotate": 0, "tween": "curve", "curve": [0, 1, 0, 1]}, {"frame": 20, "rotate": 90}]}],
    "slot": [{"name": "b", "display": [{"frame": 0, "value": 0, "tween": "stepped"}, {"frame": 5, "value": 1}]}],
    "zOrder": [{"frame": 0, "order": [0, 1]}, {"frame": 6, "order": [1, 0]}]}]}]})";

class ArmatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = test::fileFromExport("t", kTimelines, "t");
        armature = UISkeletonManager::buildArmature(*file, proxy, creator);
        ASSERT_NE(armature, nullptr);
    }
    void TearDown() override {
        // Null when the build failed or when a test has already handed the armature back, so it is
        // not destroyed twice.
        if (armature) UISkeletonManager::destroyArmature(armature);
    }
    // Converts frames to seconds at 24 frames per second: 12 frames advance the clock by 0.5 s.
    void advanceFrames(float frames) { armature->runtime()->clock().advanceTime(frames / 24.0f); }

    std::shared_ptr<SkeletonFile> file;
    EmptyArmatureProxy proxy;
    UISlotCreator creator;
    rt::Armature* armature = nullptr;
};

TEST_F(ArmatureTest, TimelinesInterpolateLinearSteppedAndCurveKeys) {
    ASSERT_NE(armature->animation().play("go", 1), nullptr);
    const rt::Bone& arm = *armature->bone("arm");
    EXPECT_FLOAT_EQ(arm.globalMatrix().tx, 0.0f) << "the time-0 pose applies at once";
    advanceFrames(5.0f);
    EXPECT_NEAR(arm.globalMatrix().tx, 5.0f * std::cos(0.0f), 1.0f);
    // Halfway between the keys x 0 at frame 0 and x 10 at frame 10.
    EXPECT_NEAR(arm.animationPose.x, 5.0f, 1e-4f);
    // The curve (0, 1), (0, 1) rises fast: a quarter of the way it is far past a quarter.
    EXPECT_GT(arm.animationPose.rotation, 0.25f * 1.5708f * 1.5f);
    // Now at frame 12, inside the stepped stretch from 10 to 15, where interpolation would already
    // have moved x on to 14.
    advanceFrames(7.0f);
    EXPECT_NEAR(arm.animationPose.x, 10.0f, 1e-4f) << "stepped from frame 10";
    advanceFrames(3.0f);
    EXPECT_NEAR(arm.animationPose.x, 20.0f, 1e-4f);
    EXPECT_TRUE(armature->animation().isPlaying());
    // Frame 25 lies past the 20-frame duration, and with a play count of 1 the animation completes
    // instead of looping.
    advanceFrames(10.0f);
    EXPECT_TRUE(armature->animation().isCompleted());
    EXPECT_NEAR(arm.animationPose.rotation, 1.5708f, 1e-3f) << "the end pose stays";
}

TEST_F(ArmatureTest, DisplayAndZOrderKeysSwitchSlots) {
    armature->animation().play("go", 1);
    rt::Slot& b = *armature->slot("b");
    EXPECT_EQ(b.displayIndex(), 0);
    EXPECT_EQ(armature->slots().front()->data()->name, "a");
    // Frame 6.5 is past both the display key at 5 and the z-order key at 6.
    advanceFrames(6.5f);
    EXPECT_EQ(b.displayIndex(), 1);
    EXPECT_EQ(armature->slots().front()->data()->name, "b") << "z-order swapped";
}

TEST_F(ArmatureTest, PoolsTakeBackWhatAnArmatureUsed) {
    const std::size_t slotsOut = rt::Pool<UISlot>::instance().inUse();
    const std::size_t bonesOut = rt::Pool<rt::Bone>::instance().inUse();
    // The exchange clears the member first, so TearDown has nothing left to destroy if the test
    // stops before the rebuild.
    UISkeletonManager::destroyArmature(std::exchange(armature, nullptr));
    // The export has two slots and two bones, so each pool gets two objects back.
    EXPECT_EQ(rt::Pool<UISlot>::instance().inUse(), slotsOut - 2);
    EXPECT_EQ(rt::Pool<rt::Bone>::instance().inUse(), bonesOut - 2);
    // Read after the destruction, so an unchanged count after the rebuild shows that no new
    // armature was allocated.
    const std::size_t created = rt::Pool<rt::Armature>::instance().created();
    armature = UISkeletonManager::buildArmature(*file, proxy, creator);
    EXPECT_EQ(rt::Pool<rt::Armature>::instance().created(), created) << "reused from the pool";
    EXPECT_FALSE(armature->animation().isPlaying()) << "a reused armature starts clean";
}

}  // namespace
}  // namespace bw::anim
