/*
 * Checks that an object's appear entry plays its skeletal clip on a child renderer, reports the
 * end once and hides the child again. playAppear looks the file up in the map configuration's
 * animation dictionary, and answers false when there is nothing to play, so that the caller can
 * show the object another way.
 */
#include "town/map/render/map_appear_animation.h"
#include "platform/anim/mesh_skeleton_renderer.h"
#include "platform/anim/skeleton_file.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "support/engine_fixture.h"
#include "town/map/data/ser_object.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/map_config.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bw {
namespace {

// A map configuration whose animation dictionary holds the sample armature as "house_fx", and a drawn object
// whose appear entry names a clip of it.
class MapAppearAnimationTest : public test::EngineFixture {
protected:
    MapAppearAnimationTest() {
        MapConfig::registerTemplates(engine().templates());
        config = engine().templates().instantiate(MapConfig::kTemplate)->root->getComponent<MapConfig>();
        // Loading happens in this step, and builder entries added afterwards are not seen. That is
        // why the sample is written straight into the loaded dictionary.
        step();
        config->mapAnimations.dic["house_fx"] = anim::SkeletonFiles::instance().find("sample");
        object.objectTransform = engine::GameObject::create("iso_0")->addComponent<IsoTransform>();
        appearWith("appear");
    }
    // The skeleton files are one shared store, so it is emptied to keep entries from reaching the
    // next test.
    ~MapAppearAnimationTest() override { anim::SkeletonFiles::instance().clear(); }

    // Replaces the whole list with a single entry, since the shared vector is const and cannot be
    // edited in place.
    void appearWith(const std::string& clip, const std::string& file = "house_fx") {
        SerMapAnimation entry;
        entry.type = MapAnimationType::AppearAnimation;
        entry.fileName = file;
        entry.clipName = clip;
        object.mapAnimations = std::make_shared<const std::vector<SerMapAnimation>>(std::vector{entry});
    }

    MapConfig* config = nullptr;
    SerObject object;
    MapAppearAnimation appear;
};

TEST_F(MapAppearAnimationTest, TheClipPlaysOnceOnAChildRendererThatHidesWhenItEnds) {
    int ended = 0;
    ASSERT_TRUE(appear.playAppear(object, [&] { ++ended; }));
    anim::MeshSkeletonRenderer* skeleton = object.skeletonRenderer.get();
    // Stops the test here, before the renderer is dereferenced below.
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->gameObject().parent(), &object.objectTransform->gameObject());
    EXPECT_TRUE(skeleton->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(skeleton->width, 0.01f);
    EXPECT_FLOAT_EQ(skeleton->height, 0.01f);
    // Longer than the sample clip, so the end callback has run by now.
    stepSeconds(1.5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(skeleton->gameObject().activeSelf());

    // The second play must wake the hidden child and call the new callback, which brings the count
    // to 2.
    ASSERT_TRUE(appear.playAppear(object, [&] { ++ended; }));
    EXPECT_EQ(object.skeletonRenderer.get(), skeleton) << "the child is made once";
    EXPECT_TRUE(skeleton->gameObject().activeSelf());
    stepSeconds(1.5);
    EXPECT_EQ(ended, 2);
}

TEST_F(MapAppearAnimationTest, WithoutAValidClipTheTweenShowIsLeftToTheCaller) {
    appearWith("");
    EXPECT_FALSE(appear.playAppear(object, nullptr)) << "no clip name";
    appearWith("appear", "nowhere");
    EXPECT_FALSE(appear.playAppear(object, nullptr)) << "a file the dictionary lacks";
    EXPECT_TRUE(logContains("The skeletal animation file nowhere is missing"));
    object.mapAnimations.reset();
    EXPECT_FALSE(appear.playAppear(object, nullptr)) << "no appear entry";
    appearWith("appear");
    // The entry is valid again at this point, so only the inactive node can cause the refusal.
    object.objectTransform->gameObject().setActive(false);
    EXPECT_FALSE(appear.playAppear(object, nullptr)) << "an inactive node";
    // Checked after all the refusals: none of them may leave a renderer behind.
    EXPECT_FALSE(object.skeletonRenderer);

    engine::destroy(&config->gameObject());
    // The configuration goes away in this step, and the lookup must then answer nothing instead of
    // failing.
    step();
    EXPECT_EQ(MapAppearAnimation::getClip("house_fx", "appear"), std::nullopt) << "no map configuration";
}

}  // namespace
}  // namespace bw
