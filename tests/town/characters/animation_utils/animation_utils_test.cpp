/*
 * Creates table sprites under a UI root and plays skeleton clips on them through AnimationUtils.
 * The fixture points the engine at the packaged data and registers the board templates, which the
 * create calls then look up by name. Failures in creation come back as an empty optional with a
 * logged exception, while playing reports through a callback. The tests therefore look at both the
 * sprites and the number of callbacks.
 */
#include "town/characters/animation_utils/animation_utils.h"

#include "board_scene/rendering/basic_animation_assets.h"
#include "board_scene/rendering/board_templates.h"
#include "platform/anim/skeleton_file.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_root.h"
#include "screens/shared/table_sprite.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// Board-style sprites under a UI root, with the packaged sample skeleton.
class AnimationUtilsTest : public test::EngineFixture {
protected:
    AnimationUtilsTest() {
        engine().application().setDataPath(BW_SOURCE_DIR "/data");
        // The skeleton files are held by a shared instance that outlives a single test, so it is
        // emptied both here and in TearDown. Otherwise one test could run on files loaded by
        // another.
        anim::SkeletonFiles::instance().clear();
        registerBoardTemplates(engine().templates(), assets);
        root = engine::GameObject::create("UI Root");
        ui::addUiRoot(*root);
        // A layer given to the root on purpose, so that the sprite test can tell that new sprites
        // take over their parent's layer.
        root->setLayer(5);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        anim::SkeletonFiles::instance().clear();
    }
    // The returned reference stays valid after the local optional is gone, because the sprite
    // belongs to its game object under root.
    TableSprite& sprite(const anim::SkeletonClip& clip) {
        std::optional<TableObject> made =
            AnimationUtils::createAnimationObjectOptimized(clip, root, assets.tableSpriteTemplate, 7);
        EXPECT_TRUE(made && made->sprite);
        return *made->sprite;
    }

    BasicAnimationAssets assets;
    engine::GameObject* root = nullptr;
    const anim::SkeletonClip appear{"sample", "appear"};
    const anim::SkeletonClip idle{"sample", "idle"};
};

TEST_F(AnimationUtilsTest, SpritesAreMadeUnderTheirParentWithTheirPictureAndDepth) {
    const std::optional<TableObject> still =
        AnimationUtils::createSpriteObjectOptimized("items/apple", root, assets.tableSpriteTemplate, 12);
    ASSERT_TRUE(still && still->sprite && still->node);
    EXPECT_EQ(still->sprite->gameObject().parent(), root);
    EXPECT_EQ(still->sprite->gameObject().layer(), 5) << "the parent's layer";
    EXPECT_EQ(still->sprite->depth(), 12);
    ASSERT_TRUE(still->sprite->spriteName());
    EXPECT_EQ(still->sprite->spriteName()->type, FeatureSprite::Type::Sprite);
    EXPECT_EQ(still->sprite->spriteName()->sprite, "items/apple");

    TableSprite& animated = sprite(appear);
    ASSERT_TRUE(animated.spriteName());
    EXPECT_EQ(animated.spriteName()->type, FeatureSprite::Type::SkeletonAnimation);
    EXPECT_EQ(animated.spriteName()->skeletonAnimation, appear);
}

TEST_F(AnimationUtilsTest, AMissingParentOrTemplateGivesNoneAndALoggedException) {
    // Taken before the failing calls, to prove that they leave no half-made object under the root.
    const std::size_t children = root->childCount();
    EXPECT_FALSE(AnimationUtils::createSpriteObjectOptimized("items/apple", nullptr, assets.tableSpriteTemplate, 1));
    // The exception does not reach the caller; it is caught and logged, and the caller sees only
    // an empty result.
    EXPECT_TRUE(logContains("[Caught] parent is null", engine::LogLevel::Exception));
    EXPECT_FALSE(AnimationUtils::createAnimationObjectOptimized(appear, root, "NoSuchTemplate", 1));
    EXPECT_TRUE(logContains("NoSuchTemplate", engine::LogLevel::Exception));
    EXPECT_EQ(root->childCount(), children);
}

TEST_F(AnimationUtilsTest, AnInvalidClipCallsBackAtOnceAndPlaysNothing) {
    TableSprite& target = sprite(idle);
    int calls = 0;
    // The sprite has a valid clip of its own, but the one requested here has no file. The callback
    // must come within this call, since there will be no end of a clip to trigger it and a caller
    // waiting for it would be stuck.
    AnimationUtils::playAnimationForSprite(target, anim::SkeletonClip{"no_such_file", "idle"},
                                           AnimationUtils::AnimationMode::PlayClipOnce, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(target.getSkeletonRenderer()->isPlaying());
}

TEST_F(AnimationUtilsTest, AClipPlayedOnceCallsBackAtItsEndAndAnEndlessOneNever) {
    TableSprite& once = sprite(appear);
    int onceCalls = 0;
    // This overload also places and sizes the sprite before it plays the clip, which the next
    // checks confirm without any engine step.
    AnimationUtils::playAnimation(once, 30.0f, -40.0f, 200, 240, AnimationUtils::AnimationMode::PlayClipOnce, appear,
                                  [&onceCalls] { ++onceCalls; });
    EXPECT_EQ(once.width(), 200);
    EXPECT_EQ(once.height(), 240);
    EXPECT_FLOAT_EQ(once.transform().localPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(once.transform().localPosition().y, -40.0f);
    // For a valid clip the callback must not come at once, unlike the invalid one above.
    EXPECT_EQ(onceCalls, 0);
    // Stops as soon as the callback has come, or gives up after 240 steps, in which case the
    // expectation fails.
    EXPECT_TRUE(stepUntil([&onceCalls] { return onceCalls > 0; }, 240));
    EXPECT_EQ(onceCalls, 1);

    TableSprite& endless = sprite(idle);
    int endlessCalls = 0;
    AnimationUtils::playAnimationForSprite(endless, idle, AnimationUtils::AnimationMode::PlayClipInfinite,
                                           [&endlessCalls] { ++endlessCalls; });
    // Long enough for a clip that ended to have shown it; a repeating clip neither calls back nor
    // stops.
    stepSeconds(5.0);
    EXPECT_EQ(endlessCalls, 0);
    EXPECT_TRUE(endless.getSkeletonRenderer()->isPlaying());
}

}  // namespace
}  // namespace bw
