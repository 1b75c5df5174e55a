/*
 * Drives an animator with two states, one that blends clips by a parameter and one with a single
 * clip, and checks switching, cross-fading and clip choice. Both states share one journal, which
 * records entries and exits in order, so the tests can compare the exact sequence of calls. Time
 * moves only when a test calls step.
 */
#include "platform/anim/animator.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace bw::anim {
namespace {

// Writes what the animator tells it.
class Journal : public AnimatorStateBehaviour {
public:
    explicit Journal(std::vector<std::string>& lines) : lines(lines) {}
    void onStateEnter(Animator&, const AnimatorState& state) override { lines.push_back("enter " + state.name); }
    // Updates are counted instead of written as lines, so the enter and exit sequence stays short
    // enough to compare whole.
    void onStateUpdate(Animator&, const AnimatorState& state) override { ++updates[state.name]; }
    void onStateExit(Animator&, const AnimatorState& state) override { lines.push_back("exit " + state.name); }
    std::vector<std::string>& lines;
    std::map<std::string, int> updates;
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // The engine's game object owns the animator; the fixture keeps only a plain pointer,
        // valid as long as the engine lives.
        animator = engine::GameObject::create("puppet")->addComponent<Animator>();
        journal = std::make_shared<Journal>(lines);
        // Added first, so it is entered right here: every test starts with "enter locomotion"
        // already in the lines.
        animator->addState({.name = "locomotion",
                            .blendParameter = "WalkSpeed",
                            .blend = {{0.0f, "idle"}, {0.5f, "walk"}},
                            .behaviours = {journal}});
        animator->addState({.name = "wave", .clip = "wave_two_hands", .behaviours = {journal}});
    }
    // Declared first: the behaviours still write here while the engine destroys the animator.
    std::vector<std::string> lines;
    engine::Engine engine;
    Animator* animator = nullptr;
    std::shared_ptr<Journal> journal;
};

TEST_F(AnimatorTest, TheFirstStateIsCurrentAtOnceAndNamedByItsNameOrFullPath) {
    EXPECT_EQ(lines, std::vector<std::string>{"enter locomotion"});
    EXPECT_TRUE(animator->isCurrent(Animator::StringToHash("locomotion")));
    EXPECT_TRUE(animator->isCurrent(Animator::StringToHash("Base Layer.locomotion")));
    EXPECT_EQ(animator->currentStateHash(), Animator::StringToHash("Base Layer.locomotion"));
    EXPECT_NE(Animator::StringToHash("wave"), Animator::StringToHash("Wave"));
}

TEST_F(AnimatorTest, ACrossFadeLastsItsFixedTime) {
    animator->crossFadeInFixedTime(Animator::StringToHash("wave"), 0.2f);
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_EQ(lines.back(), "enter wave");
    // 0.15 of the 0.2 seconds have passed. The old state is still the current one, although the
    // clip shown is already that of the new state.
    animator->step(0.15f);
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_TRUE(animator->isCurrent(Animator::StringToHash("locomotion")));
    EXPECT_EQ(animator->shownClip(), "wave_two_hands");
    // The total is now 0.21 seconds, just past the end, so the fade completes and the old state
    // gets its exit.
    animator->step(0.06f);
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_TRUE(animator->isCurrent(Animator::StringToHash("wave")));
    EXPECT_EQ(lines.back(), "exit locomotion");
    // The incoming state is updated during the fade too, so both steps count.
    EXPECT_GE(journal->updates["wave"], 2);
}

TEST_F(AnimatorTest, PlayingSwitchesAtOnceAndUnknownStatesChangeNothing) {
    animator->play(Animator::StringToHash("wave"));
    EXPECT_FALSE(animator->isInTransition());
    // With play the exit comes before the enter; in a cross-fade the new state is entered first
    // and the old one left at the end.
    EXPECT_EQ(lines, (std::vector<std::string>{"enter locomotion", "exit locomotion", "enter wave"}));
    // A hash that matches no state is ignored by both calls, so "wave" stays current and no fade
    // starts.
    animator->play(Animator::StringToHash("fly"));
    animator->crossFadeInFixedTime(Animator::StringToHash("fly"), 0.1f);
    EXPECT_TRUE(animator->isCurrent(Animator::StringToHash("wave")));
    EXPECT_FALSE(animator->isInTransition());
}

TEST_F(AnimatorTest, ABlendStateShowsTheClipOfItsParameter) {
    // A parameter that was never set reads as 0, which selects "idle".
    EXPECT_EQ(animator->getFloat("WalkSpeed"), 0.0f);
    EXPECT_EQ(animator->shownClip(), "idle");
    animator->setFloat("WalkSpeed", 0.7f);
    EXPECT_EQ(animator->shownClip(), "walk");
    // 0.7 lies beyond the 0.5 entry and shows "walk"; 0.2 lies between the entries and shows
    // "idle" again.
    animator->setFloat("WalkSpeed", 0.2f);
    EXPECT_EQ(animator->shownClip(), "idle");
}

}  // namespace
}  // namespace bw::anim
