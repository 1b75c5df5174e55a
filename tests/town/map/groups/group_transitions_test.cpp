/*
 * Checks how groups change state: which look is drawn or hidden, with which animation, and when a
 * timed transition finishes. A fixture builds one root with three conditional looks and wires a
 * stage to a tween manager, a recording drawer and a fake appear animation. GroupTransitions reads
 * these through the stage, so a test sees its effect in the drawer's record, the running tween
 * count, and the active flags, scales and colours of the nodes. Time moves when a test steps the
 * engine, so a check made right after a call sees what happened at once, and one after a step sees
 * the tweens' progress.
 */
#include "town/map/groups/group_transitions.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/sprite_renderer.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "support/engine_fixture.h"
#include "town/map/baking/iso_backing.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

using Config = TransitionConfig;
using GT = Config::TransitionAnimationType;

// Stands in for the map view: a drawn group is made visible with the given config, or at once.
class RecordingDrawer : public IGroupDrawer {
public:
    explicit RecordingDrawer(GroupStage& stage) : stage_(stage) {}
    // The call is recorded before the group is shown. A missing config is recorded as NoAnimation
    // and shown with the simple preset, so the record can't tell a missing config from one that
    // asks for no animation.
    void drawGroup(SerGroup& group, const std::optional<Config>& config) override {
        drawn.push_back({&group, config ? config->animationType : GT::NoAnimation});
        GroupTransitions::ensureVisible(group, config.value_or(Config::createDecorSimpleTransition()), stage_);
    }
    // The group is held as a bare pointer and compared by address; the fixture's shared pointers
    // keep the groups alive for the whole test.
    struct Call {
        SerGroup* group;
        GT animation;
    };
    std::vector<Call> drawn;

private:
    GroupStage& stage_;
};

// Answers whether a clip could be played. The end of the clip is not timed: a test calls the
// stored callback itself.
class FakeAppear : public IAppearAnimation {
public:
    bool playAppear(SerObject&, CallbackVoid ended) override {
        // Refused requests are counted too, since the count goes up before the clip is checked.
        ++plays;
        // The parameter hides the member of the same name, hence the explicit this. Without a clip
        // the callback is dropped, and the caller has to show the object some other way.
        if (hasClip) this->ended = std::move(ended);
        return hasClip;
    }
    bool hasClip = true;
    int plays = 0;
    CallbackVoid ended;
};

class GroupTransitionsTest : public test::EngineFixture {
protected:
    // The drawer binds a reference to the stage, and the stage gets the drawer's address back in
    // the body, once both exist.
    GroupTransitionsTest() : drawer(stage) {
        stage.drawer = &drawer;
        stage.tweens = engine::GameObject::create("map view")->addComponent<UTweenManager>();
        stage.appear = &appear;
        root = group("house");
        root->statesGroupId = "house";
        plain = look("default", {"default"});
        built = look("built", {"built"});
        // The transition look is a look like the others, selected by the target state's name
        // behind "$transition-". A change to "built" can therefore pass through it, while one to
        // "default" has no such look here.
        scaffold = look("scaffold", {"$transition-built"});
        auto seconds = std::make_shared<PairList<float>>();
        // Seconds are stored per transition state name. The timing tests below step to just under
        // and just over these two seconds.
        seconds->set("$transition-built", 2.0f);
        root->transitionStates = seconds;
        root->childGroups = {plain, built, scaffold};
        root->rebuildReferences();
    }

    // The node is created without a parent, so the looks are tied to the root through childGroups
    // and not through the node tree.
    SerGroupPtr group(const std::string& name) {
        auto made = std::make_shared<SerGroup>();
        made->groupTransform = engine::GameObject::create(name);
        return made;
    }
    // A conditional group with one drawn object.
    SerGroupPtr look(const std::string& name, std::vector<std::string> states) {
        SerGroupPtr made = group(name);
        made->isConditionalGroup = true;
        made->visibleInStates = std::make_shared<const std::vector<std::string>>(std::move(states));
        // The object's node is a child of the group's node. Switching the group off therefore
        // leaves the object's own active flag as it was, which the hiding test uses to tell the
        // two ways of hiding apart.
        made->childObjects.push_back(object(name + " object", made->groupTransform.get()));
        made->rebuildReferences();
        return made;
    }
    // Builds an object with a live node: the iso transform needs its sprite for the colour checks,
    // and the position goes both to the object's data and to the transform so that they agree.
    SerObjectPtr object(const std::string& name, engine::GameObject* parent) {
        auto made = std::make_shared<SerObject>();
        engine::GameObject* node = engine::GameObject::create(name, parent);
        auto* iso = node->addComponent<IsoTransform>();
        iso->sprite = node->addComponent<render::SpriteRenderer>();
        made->objectTransform = iso;
        made->position = {1.0f, 0.0f, 2.0f};
        iso->setPosition(made->position);
        return made;
    }

    // Reads the node's own flag, whatever its parents' flags are.
    static bool active(const SerGroupPtr& g) { return g->groupTransform->activeSelf(); }
    static engine::GameObject& node(const SerGroupPtr& g) { return g->childObjects[0]->objectTransform->gameObject(); }
    // Hiding and showing animate the y scale of the tween node: 1 is full height and 0 is flat.
    static Vector2 scale(const SerGroupPtr& g) { return g->childObjects[0]->objectTransform->tweenNode().getScale(); }
    // Takes the full preset but forces the animation and Redraw, because a config's default redraw
    // mode is Skip.
    static Config full(GT animation) {
        Config config = Config::createDecorFullTransition();
        config.animationType = animation;
        config.redrawMode = Config::RedrawMode::Redraw;
        return config;
    }
    // Puts the root into a known starting look. This can draw through the stage as well, so tests
    // that count draws clear the record afterwards.
    void showOnly(const std::string& state) { GroupTransitions::performSimpleTransition(*root, state, {}, stage); }

    // Must stay ahead of the drawer, which is constructed with a reference to it.
    GroupStage stage;
    RecordingDrawer drawer;
    FakeAppear appear;
    SerGroupPtr root, plain, built, scaffold;
};

TEST_F(GroupTransitionsTest, PresetsAreFreshAndTheAnimationModeFollowsTheFlag) {
    EXPECT_EQ(Config::createDecorFullTransition().type, Config::AnimationType::FullAnimation);
    EXPECT_EQ(Config::createDecorSimpleTransition().type, Config::AnimationType::Simplified);
    EXPECT_EQ(Config::createDecorPreviewTransition().style, Config::GroupAnimationStyle::ChooseDecorPreview);
    EXPECT_EQ(Config::createDecorTransition(Config::GroupAnimationStyle::ChooseDecorPreview).style,
              Config::GroupAnimationStyle::ChooseDecorPreview);
    EXPECT_EQ(Config::createDecorTransition(Config::GroupAnimationStyle::Default).style,
              Config::GroupAnimationStyle::Default);
    EXPECT_EQ(Config{}.redrawMode, Config::RedrawMode::Skip);
    EXPECT_EQ(Config::getAnimationMode(true), GT::BothShowHideAnimation);
    EXPECT_EQ(Config::getAnimationMode(false), GT::NoAnimation);
}

// No state was set on the root before, so this also pins that a fresh group counts as being in
// "default". The full animated config would leave a draw or a tween behind if the change were
// carried out.
TEST_F(GroupTransitionsTest, ChangingToTheCurrentStateDoesNothing) {
    GroupTransitions::transitToState(*root, "default", full(GT::BothShowHideAnimation), stage);
    EXPECT_TRUE(drawer.drawn.empty());
    EXPECT_EQ(stage.tweens->runningCount(), 0u);
}

TEST_F(GroupTransitionsTest, AFullTransitionShowsTheTransitionLookForItsSecondsThenTheFinalLook) {
    showOnly("default");
    drawer.drawn.clear();
    GroupTransitions::transitToState(*root, "built", full(GT::BothShowHideAnimation), stage);
    // The root remembers the transition state while it lasts, and the combined getter prefers it
    // over the current state.
    EXPECT_EQ(root->currentTransitionState, "$transition-built");
    EXPECT_EQ(root->getCurrentTransitionStateOrCurrentState(), "$transition-built");
    ASSERT_EQ(drawer.drawn.size(), 1u);
    EXPECT_EQ(drawer.drawn[0].group, scaffold.get());
    // BothShowHideAnimation is narrowed to its show half for the look being drawn. The old look
    // gets no flattening here: its group is already inactive when the call returns.
    EXPECT_EQ(drawer.drawn[0].animation, GT::ShowAnimationOnly);
    EXPECT_TRUE(active(scaffold));
    EXPECT_FALSE(active(plain));  // hidden at once
    EXPECT_FALSE(active(built));

    // The two steps bracket the two seconds: at 1.9 the final look is still off, at 2.1 the finish
    // has run. The margin of 0.1 on either side leaves room for whole frames.
    stepSeconds(1.9);
    EXPECT_FALSE(active(built));
    stepSeconds(0.2);
    EXPECT_FALSE(root->currentTransitionState);
    EXPECT_TRUE(active(built));
    EXPECT_FALSE(active(scaffold));
    // The last entry is read because the transition look was recorded first. The final look
    // replaces it without a second animation.
    EXPECT_EQ(drawer.drawn.back().group, built.get());
    EXPECT_EQ(drawer.drawn.back().animation, GT::NoAnimation);
}

TEST_F(GroupTransitionsTest, AnotherChangeWithinTheTransitionCancelsItsFinish) {
    showOnly("default");
    GroupTransitions::transitToState(*root, "built", full(GT::BothShowHideAnimation), stage);
    // Halfway through the two seconds, so the finish is still pending when the next change
    // arrives.
    stepSeconds(1.0);
    GroupTransitions::transitToState(*root, "default", Config::createDecorSimpleTransition(), stage);
    EXPECT_FALSE(root->currentTransitionState);
    // This makes 2.5 seconds since the first change, past the moment the finish was due. If it
    // were still pending it would bring up "built" over "default".
    stepSeconds(1.5);
    EXPECT_TRUE(active(plain));
    EXPECT_FALSE(active(built));
    EXPECT_FALSE(active(scaffold));
}

TEST_F(GroupTransitionsTest, ASimpleTransitionNeverUsesTransitionStates) {
    showOnly("default");
    drawer.drawn.clear();
    // The same change as in the full transition test, with the transition look and its seconds
    // available; the config's type alone makes it go straight to the final look.
    GroupTransitions::transitToState(*root, "built", Config::createDecorSimpleTransition(), stage);
    EXPECT_FALSE(root->currentTransitionState);
    ASSERT_EQ(drawer.drawn.size(), 1u);
    EXPECT_EQ(drawer.drawn[0].group, built.get());
    EXPECT_FALSE(active(scaffold));
}

TEST_F(GroupTransitionsTest, HidingFlattensObjectsWhenAnimatedAndDeactivatesTheGroupOtherwise) {
    // The two ways of hiding leave different flags behind. With a hide animation the group stays
    // active and its object is switched off at the end; without one the group goes off at once and
    // the object's own flag stays true.
    struct Case {
        GT animation;
        bool groupActiveAtOnce;
        bool objectActiveAfter;
    };
    const std::vector<Case> cases{{GT::HideAnimationOnly, true, false},
                                  {GT::BothShowHideAnimation, true, false},
                                  {GT::NoAnimation, false, true},
                                  {GT::ShowAnimationOnly, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.animation));
        // The cases share one fixture, so each has to start from the shown look; the checks at the
        // end of the loop prove that the previous case left nothing behind.
        showOnly("default");
        step();
        Config config;
        config.animationType = c.animation;
        GroupTransitions::hideGroup(*plain, config, stage);
        EXPECT_EQ(active(plain), c.groupActiveAtOnce);
        // Reads as an implication: if the group is still active, its object must be marked as
        // hiding. The cases without a hide animation pass whatever the mark is.
        EXPECT_TRUE(plain->childObjects[0]->isHiding || !c.groupActiveAtOnce);
        // At 0.25 seconds the object must be partly flat, and at 0.55 in total the hide must be
        // over, so its length has to lie between the two.
        stepSeconds(0.25);
        if (c.groupActiveAtOnce) {
            EXPECT_GT(scale(plain).y, 0.0f);
            EXPECT_LT(scale(plain).y, 1.0f);
        }
        stepSeconds(0.3);
        EXPECT_EQ(node(plain).activeSelf(), c.objectActiveAfter);
        // Shown again at once: everything back to normal.
        GroupTransitions::ensureVisible(*plain, {}, stage);
        EXPECT_TRUE(active(plain));
        EXPECT_TRUE(node(plain).activeSelf());
        // The flattened object has to get its full height back as well as its active flag. The
        // extra parentheses keep the macro from splitting its arguments at the comma inside the
        // braces.
        EXPECT_EQ(scale(plain), (Vector2{1.0f, 1.0f}));
    }
}

TEST_F(GroupTransitionsTest, ShowingIsImmediateWithoutAnimationAndGrowsFromFlatWithSkip) {
    showOnly("default");
    Config none;
    GroupTransitions::ensureVisible(*built, none, stage);
    EXPECT_TRUE(active(built));
    EXPECT_EQ(scale(built), (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(stage.tweens->runningCount(), 0u);

    // The redraw mode stays at its default, Skip. The flat scale is expected before any step, so
    // the object doesn't flash at full height for a frame.
    Config growing;
    growing.animationType = GT::ShowAnimationOnly;
    GroupTransitions::ensureVisible(*scaffold, growing, stage);
    EXPECT_EQ(scale(scaffold), (Vector2{1.0f, 0.0f}));
    stepSeconds(0.6);
    EXPECT_GT(scale(scaffold).y, 0.0f);
    // At 1.3 seconds in total the growth must have ended at exactly full height.
    stepSeconds(0.7);
    EXPECT_FLOAT_EQ(scale(scaffold).y, 1.0f);
}

TEST_F(GroupTransitionsTest, AShowDuringAHideStopsTheHideAndItsDeactivation) {
    showOnly("default");
    Config hiding;
    hiding.animationType = GT::HideAnimationOnly;
    GroupTransitions::hideGroup(*plain, hiding, stage);
    // The hide takes longer than 0.25 seconds by the test above, so it is still running here.
    stepSeconds(0.2);
    Config showing;
    showing.animationType = GT::ShowAnimationOnly;
    showing.redrawMode = Config::RedrawMode::Redraw;
    // Called on the object and not on its group, so that stopping the hide is tested without the
    // group's own reactivation.
    GroupTransitions::showAnimation(*plain->childObjects[0], showing, stage);
    EXPECT_FALSE(plain->childObjects[0]->isHiding);
    // Long enough for both the rest of the hide and the whole show. A leftover end of the hide
    // would have switched the node off by now.
    stepSeconds(1.5);
    EXPECT_TRUE(node(plain).activeSelf());
    EXPECT_FLOAT_EQ(scale(plain).y, 1.0f);
}

// The two limits count differently. A group with hideOnDay 5 is already hidden on day 5, while one
// with blackUntilDay 3 is dark on days 1 and 2 and normal again on day 3.
TEST_F(GroupTransitionsTest, DaysHideAndDarkenGroups) {
    struct Case {
        int day;
        bool hidden;
        bool dark;
    };
    const std::vector<Case> cases{{1, false, true},  {2, false, true}, {3, false, false},
                                  {4, false, false}, {5, true, false}, {6, true, false}};
    plain->hideOnDay = 5;
    built->blackUntilDay = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        GroupTransitions::setDayId(*root, c.day, stage);
        EXPECT_EQ(active(plain), !c.hidden);
        EXPECT_EQ(built->is_black, c.dark);
        // The sprite's tint must follow the flag in both directions, so day 3 also checks that the
        // dark colour is taken off again.
        EXPECT_EQ(built->childObjects[0]->objectTransform->sprite->color, GroupTransitions::getBlackColor(c.dark));
    }
    EXPECT_EQ(GroupTransitions::getBlackColor(true), render::Color::fromBytes(80, 80, 80));
}

TEST_F(GroupTransitionsTest, HighlightingTwiceStartsThePulseOnceAndNoneRestoresTheGrey) {
    // The state name picks the look to highlight: the call goes to the root, yet "default" keeps
    // no effect. The repeated call must not stack a second tween on the first.
    GroupTransitions::updateHighlight(*root, "built", SerGroup::AdditionalEffect::ColorHighlight, stage);
    GroupTransitions::updateHighlight(*root, "built", SerGroup::AdditionalEffect::ColorHighlight, stage);
    EXPECT_EQ(stage.tweens->runningCount(), 1u);
    EXPECT_EQ(plain->currentEffect, SerGroup::AdditionalEffect::None);
    UTweenable& tween = built->childObjects[0]->objectTransform->tweenNode();
    // One second in, the pulse is at its grey; after 2.5 seconds it must be below full brightness
    // again, which shows that it repeats.
    stepSeconds(1.0);
    EXPECT_NEAR(tween.getColorSprite(), GroupTransitions::kHighlightGrey, 0.02f);
    stepSeconds(1.5);  // into the second run of the pulse
    EXPECT_LT(tween.getColorSprite(), 1.0f);
    // Both the tween and its grey are checked without a step, so the reset has to happen within
    // the call.
    GroupTransitions::setHighlight(*built, SerGroup::AdditionalEffect::None, stage);
    EXPECT_EQ(stage.tweens->runningCount(), 0u);
    EXPECT_FLOAT_EQ(tween.getColorSprite(), 1.0f);
}

TEST_F(GroupTransitionsTest, ABakedObjectIgnoresAnimationsButIsDarkenedThroughItsNode) {
    auto* backing = engine::GameObject::create("baked")->addComponent<IsoBacking>();
    SerObject& rock = *built->childObjects[0];
    // Having a baked node is what makes the object baked. It still has its live transform for now,
    // so the calls below could start tweens if they did not check for the node.
    rock.bakedNode = backing->bakeSprite(BakeSprite::quad(nullptr, {1.0f, 1.0f}), 0.0f, 0.0f, 1.0f, false, false);
    backing->finishBaking();
    Config animated;
    animated.animationType = GT::BothShowHideAnimation;
    GroupTransitions::hideAnimation(rock, animated, stage);
    GroupTransitions::showAnimation(rock, animated, stage);
    GroupTransitions::setHighlight(rock, SerGroup::AdditionalEffect::ColorHighlight, stage);
    GroupTransitions::stopAnimations(rock, true, stage);
    EXPECT_FALSE(rock.isHiding);
    EXPECT_EQ(stage.tweens->runningCount(), 0u);
    rock.objectTransform.reset();  // a baked object has no live node of its own
    GroupTransitions::setBlack(rock, true);
    // The darkening is looked for in the backing's mesh after a frame, since a baked object has no
    // sprite of its own to read.
    step();
    EXPECT_EQ(backing->meshVertices()[0].color, GroupTransitions::kDarkColor);
}

TEST_F(GroupTransitionsTest, AFullShowPlaysTheAppearAnimationWhenThereIsAClip) {
    SerObject& house = *built->childObjects[0];
    // The clip is asked for because the object lists an animation of the appear type.
    auto animations = std::make_shared<std::vector<SerMapAnimation>>(1);
    (*animations)[0].type = MapAnimationType::AppearAnimation;
    house.mapAnimations = animations;
    render::SpriteRenderer& sprite = *house.objectTransform->sprite;

    GroupTransitions::showAnimation(house, full(GT::ShowAnimationOnly), stage);
    // While the clip plays it stands in for the object: the sprite is off and no tween runs. The
    // callback ends the clip and must turn the sprite on again.
    EXPECT_EQ(appear.plays, 1);
    EXPECT_FALSE(sprite.enabled());
    EXPECT_EQ(stage.tweens->runningCount(), 0u);
    appear.ended();
    EXPECT_TRUE(sprite.enabled());

    appear.hasClip = false;  // no clip: the tween show
    // The refused clip must leave the sprite enabled, or the growing tween would run on something
    // unseen.
    GroupTransitions::showAnimation(house, full(GT::ShowAnimationOnly), stage);
    EXPECT_TRUE(sprite.enabled());
    EXPECT_EQ(stage.tweens->runningCount(), 1u);
}

TEST_F(GroupTransitionsTest, IconsSitAboveTheObjectAndTakeItsAnchorAsDepth) {
    SerObject object;
    object.position = {2.0f, 1.0f, -1.0f};
    object.sortingAnchor = {0.379f, 0.0f, 0.5f};
    // The icon's height is added in iso space before projecting: 1.0 + 1.5 = 2.5. The 10 is then
    // taken off the projected depth.
    const engine::Vector3 expected = Isometric::IsoToScreen({2.0f, 2.5f, -1.0f});
    const engine::Vector3 icon = GroupTransitions::getIconPosition(object, 1.5f);
    EXPECT_FLOAT_EQ(icon.x, expected.x);
    EXPECT_FLOAT_EQ(icon.y, expected.y);
    EXPECT_FLOAT_EQ(icon.z, expected.z - 10.0f);
    // The anchor's x is scaled by 100 and cut towards zero: 37.9 gives 37, where rounding would
    // give 38. The negative case tells cutting from flooring, which would give -38.
    EXPECT_EQ(GroupTransitions::iconDepth(object), 37);
    object.sortingAnchor.x = -0.379f;
    EXPECT_EQ(GroupTransitions::iconDepth(object), -37);
    EXPECT_FLOAT_EQ(GroupTransitions::iconZ(5.0f), -1995.0f);
}

}  // namespace
}  // namespace bw
