/*
 * Clicks objects on the drawn town map and checks the feedback that follows: bounce, sound,
 * particle burst, the call to the characters and the unhandled click. The fixture records audio
 * and fills a MapConfig whose dictionaries turn the keys held by a click action into a clip name
 * and a template name. Tests that click the bush open and draw the town first, then give the bush
 * its keys. Later tests cover buildings attached while drawing, state-dependent sprite animation,
 * ambient sound sources and the editing arrow, with time moved on by stepping the loop.
 */
#include "support/map/town_fixture.h"

#include "events/grow_up/buildings/grow_up_event_building.h"
#include "platform/audio/recording_output.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_sound.h"
#include "platform/ui/ui_system.h"
#include "shell/loading_scene/load_game.h"
#include "shell/sound/sound_manager.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "town/map/buildings/building_base.h"
#include "town/map/camera/iso_input.h"
#include "town/map/click_actions/click_action.h"
#include "town/map/decoration/map_background_sound.h"
#include "town/map/decoration/map_sprite_animation.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"
#include "town/map/map_config.h"
#include "town/map/render/editing_arrow.h"
#include "town/map/render/group_widgets.h"
#include "town/map/world_holder.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// The town with a map configuration that names a rustle and a leaf burst, and a recorded sound output.
class ClickFeedbackTest : public test::TownFixture {
protected:
    // The raw pointer is taken before the recorder moves into the global output slot, because
    // afterwards it is the fixture's only way to read the events. The output that was displaced is
    // kept for the destructor.
    ClickFeedbackTest() {
        auto owned = std::make_unique<audio::RecordingOutput>();
        sounds = owned.get();
        previous = audio::AudioOutput::setCurrent(std::move(owned));
        ui::UiSound::setEnabled(true);
        MapConfig::registerTemplates(loop.engine.templates());
        // A burst lasts 0.1 s and its particles 0.4 s, so it should be over 0.5 s after it starts.
        // Tests that wait for its removal depend on these two numbers.
        loop.engine.templates().registerTemplate("LeafBurst", [](engine::TemplateInstance& made) {
            auto* burst = made.root->addComponent<render::ParticleBurst>();
            burst->duration = 0.1f;
            burst->startLifetime = 0.4f;
        });
        config = loop.engine.templates().instantiate(MapConfig::kTemplate)->root->getComponent<MapConfig>();
        loop.step();
        // The keys are what a click action holds and the values are what gets used: "rustle" leads
        // to the recorded clip "bush_rustle", "leaves" to the template registered above.
        config->clickSounds.dic["rustle"] = "bush_rustle";
        config->particleSystems.dic["leaves"] = "LeafBurst";
    }
    // Restores the earlier output for whatever runs next. The recorder handed back by setCurrent
    // is dropped here, so `sounds` must not be read after this.
    ~ClickFeedbackTest() override { audio::AudioOutput::setCurrent(std::move(previous)); }

    // Call it only after the town is drawn, since it goes through the bush's objectTransform. It
    // throws because gtest's fatal assertions cannot be used in a function that returns a value.
    // Both keys must match entries in the fixture's MapConfig.
    ClickAction& bushAction() {
        SerObject& bush = objectById("bush_front");
        auto* action = bush.objectTransform->gameObject().getComponent<ClickAction>();
        if (!action) throw std::runtime_error("the bush is not clickable");
        action->clickSound = "rustle";
        action->clickParticleSystem = "leaves";
        return *action;
    }

    // A finger's tap through the UI system, as the program's input reaches the map's camera.
    void tap(render::Vec2 pixel) {
        // Press and release carry the same finger and pixel, and each gets its own step, so the UI
        // system meets them in separate frames and sees no movement between them.
        uiSystem->injectTouch({0, pixel, ui::TouchPhase::Began});
        step();
        uiSystem->injectTouch({0, pixel, ui::TouchPhase::Ended});
        step();
    }
    // The pixel (y down) where the camera shows a screen-space point.
    render::Vec2 pixelOf(engine::Vector3 screenPoint) const {
        // The zoom is half the visible height in units. With a height of 1000 pixels and a zoom of
        // 5, one unit is 100 pixels, and a point 2 units above the centre lands at y = 500 - 200 =
        // 300. The result holds only for the camera's present position and zoom, so work it out
        // right before the tap.
        const engine::Vector3 centre = input->getCameraPosition();
        const float pixelsPerUnit = static_cast<float>(kHeight) / (2.0f * input->getCameraZoom());
        return {kWidth * 0.5f + (screenPoint.x - centre.x) * pixelsPerUnit,
                kHeight * 0.5f - (screenPoint.y - centre.y) * pixelsPerUnit};
    }

    // Not owned: the recorder belongs to the global audio output slot while a test runs.
    audio::RecordingOutput* sounds = nullptr;
    std::unique_ptr<audio::AudioOutput> previous;
    MapConfig* config = nullptr;
};

TEST_F(ClickFeedbackTest, ABushClickBouncesSoundsBurstsAndCallsTheCharactersThenGoesUnhandled) {
    openTown(1);
    drawTown();
    ClickAction& action = bushAction();
    IsoTransform& iso = *objectById("bush_front").objectTransform;
    // Position and height are read before the click, because the bounce moves the tween node and
    // the later checks compare against its resting place.
    const Vector2 rest = iso.tweenNode().getPosition();
    const float height = iso.sprite->size.y;

    // A false result does not mean that nothing happened: the call to the characters, the sound
    // and the burst are all checked before any step, so they must come from handleClick itself.
    EXPECT_FALSE(iso.handleClick()) << "no building handles it: the camera raises its unhandled click";
    ASSERT_EQ(heroes->clicks.size(), 1u);
    EXPECT_EQ(heroes->clicks[0].object, &objectById("bush_front"));
    EXPECT_EQ(heroes->clicks[0].category, ClickActionCategory::Bush);
    ASSERT_FALSE(sounds->events().empty());
    EXPECT_EQ(sounds->events().back().clip, "bush_rustle");
    auto* burst = iso.gameObject().getComponentInChildren<render::ParticleBurst>();
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->transform().localPosition().z, -0.5f);

    // At 0.15 s the bush is squashed to about 0.85 of its height and lowered in proportion to the
    // sprite's height; by 0.35 s it must be back at rest.
    stepSeconds(0.15);
    EXPECT_NEAR(iso.tweenNode().getScale().y, 0.85f, 0.02f);
    EXPECT_NEAR(iso.tweenNode().getPosition().y, rest.y - height * ClickAction::kBounceDrop, 0.01f);
    stepSeconds(0.2);
    EXPECT_NEAR(iso.tweenNode().getScale().y, 1.0f, 1e-4f);
    EXPECT_NEAR(iso.tweenNode().getPosition().y, rest.y, 1e-4f);
    // This brings the total to 0.65 s, past the 0.5 s that the burst's duration and lifetime add
    // up to.
    stepSeconds(0.3);
    EXPECT_EQ(iso.gameObject().getComponentInChildren<render::ParticleBurst>(), nullptr)
        << "the burst goes after its duration and lifetime";
    (void)action;
}

TEST_F(ClickFeedbackTest, ATapThroughTheCameraClicksTheBushAndATapOnTheMeadowGoesUnhandled) {
    openTown(1);
    drawTown();
    bushAction();
    int unhandled = 0;
    input->signalUnhadledClick.addListener([&] { ++unhandled; });
    IsoTransform& bush = *objectById("bush_front").objectTransform;

    // The object's position is in map space, so it is projected to screen space first and then
    // turned into a pixel.
    tap(pixelOf(Isometric::IsoToScreen(bush.Position())));
    ASSERT_EQ(heroes->clicks.size(), 1u);
    EXPECT_EQ(heroes->clicks[0].object, &objectById("bush_front"));
    EXPECT_EQ(unhandled, 1) << "no building handles the bush";
    stepSeconds(0.1);
    EXPECT_LT(bush.tweenNode().getScale().y, 0.95f) << "the bounce runs";

    // Pixel y runs downwards, so this is 20 pixels above the bottom edge. The unhandled count
    // rises to 2 while the characters still have the single click from the bush.
    tap({kWidth * 0.5f, kHeight - 20.0f});
    EXPECT_EQ(heroes->clicks.size(), 1u) << "the meadow has no hit shape";
    EXPECT_EQ(unhandled, 2);
}

TEST_F(ClickFeedbackTest, ASecondClickRestartsTheBounceFromWhereItIs) {
    openTown(1);
    drawTown();
    bushAction();
    IsoTransform& iso = *objectById("bush_front").objectTransform;
    iso.handleClick();
    step(5);
    // The count is taken while the first bounce runs. A second bounce added beside it would raise
    // the number; replacing it leaves the number equal.
    const std::size_t running = renderer->tweenManager->runningCount();
    iso.handleClick();
    EXPECT_EQ(renderer->tweenManager->runningCount(), running) << "the running bounce was stopped first";
    stepSeconds(0.1);
    EXPECT_LT(iso.tweenNode().getScale().y, 0.95f) << "still squashing from the second click";
    // Now 0.4 s after the second click, beyond the 0.35 s by which a bounce is back at rest.
    stepSeconds(0.3);
    EXPECT_NEAR(iso.tweenNode().getScale().y, 1.0f, 1e-4f);
}

TEST_F(ClickFeedbackTest, ADarkenedOrHidingObjectSwallowsTheClick) {
    openTown(1);
    drawTown();
    bushAction();
    SerObject& bush = objectById("bush_front");
    // Sets one flag at a time, darkened first and then hiding, so each is shown to be enough by
    // itself to stop the click.
    for (const bool dark : {true, false}) {
        bush.is_black = dark;
        bush.isHiding = !dark;
        EXPECT_FALSE(bush.objectTransform->handleClick());
    }
    EXPECT_TRUE(heroes->clicks.empty());
    EXPECT_TRUE(sounds->events().empty());
    EXPECT_EQ(renderer->tweenManager->runningCount(), 0u);
}

TEST_F(ClickFeedbackTest, OfferBuildingsLeaveTheMapOnceTheGameIsReadyAndNoBuildingHandlesAClick) {
    openTown(1);
    const std::shared_ptr<SerWorld> copy = WorldHolder::Instance().world()->clone();
    const auto building = [](MapBuildingType type) {
        auto record = std::make_shared<SerBuilding>();
        record->type = type;
        record->id = 4;
        return record;
    };
    // The records have to be in place before drawWorld, which attaches the building components
    // counted right after it. The count of 5 is three packaged buildings plus the bush and the
    // house.
    copy->idObjects.at("bush_front")->building = building(MapBuildingType::DailyBonusEventBuilding);
    copy->idObjects.at("house_alice")->building = building(MapBuildingType::GrowUpEventBuilding);
    copy->idObjects.at("flowers_front")->building = building(MapBuildingType::FarmName);
    renderer->drawWorld(copy, tasks.get(), {});
    ASSERT_EQ(renderer->renderedBuildings.size(), 5u) << "the packaged stone cat's offer, billboard and cake nest, the "
                                                         "bush and the house; a farm name attaches nothing";
    auto* bonus =
        copy->idObjects.at("bush_front")->objectTransform->gameObject().getComponent<DailyBonusEventBuilding>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->type, MapBuildingType::DailyBonusEventBuilding);
    EXPECT_EQ(bonus->id, 4);
    // The click action's link to its building is the path by which a click on the bush reaches
    // signalOnClick below.
    EXPECT_EQ(bonus->gameObject().getComponent<ClickAction>()->building.get(), bonus);
    EXPECT_EQ(copy->idObjects.at("bush_front")->objectTransform->sprite->layer, BuildingBase::BUILDING_LAYER);
    step();
    int clicked = 0;
    bonus->signalOnClick.addListener([&clicked] { ++clicked; });
    // The building's signal fires once, yet the click still counts as unhandled, so callers cannot
    // use the result to tell whether a building was told.
    EXPECT_FALSE(copy->idObjects.at("bush_front")->objectTransform->handleClick());
    EXPECT_EQ(clicked, 1);
    auto* nest = copy->idObjects.at("house_alice")->objectTransform->gameObject().getComponent<GrowUpEventBuilding>();
    ASSERT_NE(nest, nullptr);
    EXPECT_EQ(nest->gameObject().name(), "GrowUpEventNest_4");
    EXPECT_FALSE(nest->gameObject().activeSelf());

    // The same number of steps runs before and after the game is marked ready, so the removal is
    // tied to that mark and not to elapsed time.
    step(3);
    EXPECT_TRUE(copy->idObjects.at("bush_front")->objectTransform) << "kept until the game is ready";
    LoadGame::markGameAsReady();
    step(3);
    EXPECT_FALSE(copy->idObjects.at("bush_front")->objectTransform);
}

TEST_F(ClickFeedbackTest, TheFountainAnimatesByStateAndWithoutFrameRateKeepsItsFirstFrame) {
    openTown(1);
    drawTown();
    SerObject& fountain = objectById("fountain");
    render::SpriteRenderer& sprite = *fountain.objectTransform->sprite;
    EXPECT_EQ(sprite.spriteName, "map/fountain_0") << "the first frame at once";
    stepSeconds(1.0);
    EXPECT_NE(sprite.spriteName, "map/fountain_0");

    struct Case {
        int fps;
        std::vector<std::string> states;
        std::vector<std::string> frames;
        std::string drawnIn;
        bool animates;
    };
    // An empty state list means the animation runs in whatever state is drawn; a filled list must
    // contain that state. Without a frame rate or without frames nothing moves, even in a matching
    // state.
    const std::vector<Case> cases = {
        {.fps = 6, .states = {}, .frames = {"map/lamp_off", "map/lamp_on"}, .drawnIn = "default", .animates = true},
        {.fps = 6, .states = {"a", "b"}, .frames = {"map/lamp_off", "map/lamp_on"}, .drawnIn = "c", .animates = false},
        {.fps = 6, .states = {"a", "b"}, .frames = {"map/lamp_off", "map/lamp_on"}, .drawnIn = "b", .animates = true},
        {.fps = 0, .states = {}, .frames = {"map/lamp_off", "map/lamp_on"}, .drawnIn = "default", .animates = false},
        {.fps = 6, .states = {}, .frames = {}, .drawnIn = "default", .animates = false},
    };
    for (const Case& test : cases) {
        engine::GameObject* object = engine::GameObject::create("animated");
        auto* shown = object->addComponent<render::SpriteRenderer>();
        shown->spriteName = "map/tile_grass";
        auto* animation = object->addComponent<MapSpriteAnimation>();
        animation->FPS = test.fps;
        animation->visibleInStates = test.states;
        animation->sprites = test.frames;
        animation->setState(test.drawnIn);
        step();
        // Read after one step, so at 0 fps it is already the animation's first frame and no longer
        // the grass set above.
        const std::string first = shown->spriteName;
        stepSeconds(1.0);
        EXPECT_EQ(shown->spriteName != first, test.animates) << test.fps << " fps in " << test.drawnIn;
        if (test.frames.empty()) {
            animation->setState("default");
            EXPECT_FALSE(animation->enabled()) << "no frames: it never runs";
        }
        if (test.fps == 0) {
            EXPECT_EQ(first, "map/lamp_off") << "the first frame stays";
        }
        // Removes the object so that the next case starts with only its own animation.
        engine::destroy(object);
    }
}

TEST_F(ClickFeedbackTest, AmbientSoundsMakeTheirSourcesOnce) {
    openTown(1);
    SoundManager::setIsSoundOn(true);
    engine::GameObject* object = engine::GameObject::create("Ambient");
    auto* ambient = object->addComponent<MapBackgroundSound>();
    ambient->sounds = {audio::clipNamed("birds"), audio::clipNamed("wind")};
    step();
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_EQ(ambient->sourceCount(), 2u);
    // Switching sound off stops playback but must keep the sources. If switching it on again made
    // new ones, the count below would be 4 instead of 2.
    SoundManager::setIsSoundOn(false);
    EXPECT_FALSE(ambient->isPlaying());
    SoundManager::setIsSoundOn(true);
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_EQ(ambient->sourceCount(), 2u) << "the same sources resume";
}

TEST_F(ClickFeedbackTest, TheEditingArrowIsFullyVisibleAfterPointFourSeconds) {
    openTown(1);
    drawTown();
    EditingArrow* arrow = GroupWidgets::createEditingArrow(objectById("flowers_front"), *renderer);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(GroupWidgets::createEditingArrow(objectById("flowers_front"), *renderer), arrow) << "one per object";
    step();
    // Visibility and progress run at different speeds: after 0.4 s the arrow is opaque but its
    // progress is still below 1, which it reaches by 0.55 s.
    stepSeconds(0.4);
    EXPECT_NEAR(arrow->alphaValue(), 1.0f, 0.05f);
    EXPECT_LT(arrow->progressValue(), 1.0f);
    stepSeconds(0.15);
    EXPECT_FLOAT_EQ(arrow->progressValue(), 1.0f);
    GroupWidgets::removeEditingArrow(objectById("flowers_front"));
    EXPECT_FALSE(objectById("flowers_front")._editArrow);
}

}  // namespace
}  // namespace bw
