#include "town/characters/controller/town_cast_fixture.h"

#include "platform/engine/game_object.h"
#include "town/characters/cast/alice_hero3d.h"
#include "town/characters/controller/town_characters.h"
#include "town/characters/hero/hero3d.h"
#include "town/characters/puppet/character_puppet.h"
#include "town/characters/walk/walk_controller.h"
#include "town/map/iso/heuristic_sorting.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace bw {
namespace {

// Pixels of the main character's teal dress.
int dressPixels(const render::Image& frame) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const render::Rgba8 p = frame.at(x, y);
            if (p.r < 70 && p.g > 110 && p.g < 175 && p.b > 110 && p.b < 175 && std::abs(p.g - p.b) < 12) ++count;
        }
    }
    return count;
}

using TownCharactersPictureTest = test::TownCastFixture;

// The first story task's start: the main character appears at home facing the camera and waves, walks to the
// garden's front between the map's objects, and later sits on the bench.
TEST_F(TownCharactersPictureTest, TheMainCharacterAppearsWalksToTheGardenAndSitsOnTheBench) {
    openTown(1);
    drawTown();
    TownCharacters* town = TownCharacters::of(*renderer);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->dialogHero("Hero"), nullptr) << "nobody is on the map before a script asks";
    // As while a task script plays: the characters are not planned.
    town->pauseHeroesAnimations();
    Hero3D* hero = town->controller().getHero("Hero");
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(trackVertex("alice_home") && trackVertex("garden_front"));
    hero->walkContorller->walkToGraphVertexImmediate(trackVertex("alice_home"), WalkTargetAction::RotateToCamera);
    EXPECT_NE(town->dialogHero("Hero"), nullptr);
    lookAt(*hero);
    stepSeconds(0.8);
    EXPECT_TRUE(AliceHero3D::welcomeShownThisRun());
    EXPECT_FLOAT_EQ(hero->walkContorller->getTargetRotation(), WalkController::kFaceCameraAngle);
    const render::Image welcome = drawnFrame();
    ASSERT_TRUE(welcome.savePng(shotPath("town_hero_welcome.png")));
    EXPECT_GT(dressPixels(welcome), 150) << "the puppet is drawn";

    std::optional<bool> walked;
    hero->walkContorller->walkToGraphVertex(trackVertex("garden_front"), WalkTargetAction::RotateToCamera,
                                            [&walked](bool success) { walked = success; });
    stepSeconds(1.6);
    EXPECT_TRUE(hero->isWalking());
    EXPECT_EQ(hero->getComponent<CharacterPuppet>()->playingClip(), "walk");
    const render::Image walking = drawnFrame();
    ASSERT_TRUE(walking.savePng(shotPath("town_hero_walking.png")));
    EXPECT_GT(dressPixels(walking), 150);
    EXPECT_TRUE(stepFramesUntil([&walked] { return walked.has_value(); }, 600));
    EXPECT_EQ(walked, true);

    SerObject& bench = objectById("bench");
    ASSERT_EQ(bench.clickAction->customAnimationAction, ClickActionCategory::Bench_Left);
    // A new player's bench is not mended yet, so not clickable: the character is sent to sit on it.
    std::optional<IHeroAction::Result> sat;
    hero->runHeroActionByName(AliceHero3D::kActionSitting, {SerObjectPtr(renderer->world, &bench)},
                              [&sat](IHeroAction::Result result) { sat = result; });
    EXPECT_TRUE(stepFramesUntil(
        [hero] { return hero->getComponent<CharacterPuppet>()->playingClip().starts_with("sitting"); }, 600));
    lookAt(*hero);
    stepSeconds(0.5);
    const render::Image seated = drawnFrame();
    ASSERT_TRUE(seated.savePng(shotPath("town_hero_seated.png")));
    EXPECT_GT(dressPixels(seated), 100);
    EXPECT_TRUE(stepFramesUntil([&sat] { return sat.has_value(); }, 1500));
    EXPECT_EQ(sat, IHeroAction::Result::Success) << "the bench sequence ends with a success";
}

// The town's objects that characters react to lie within reach of those characters' walks, and the main
// character at home is drawn over her house.
TEST_F(TownCharactersPictureTest, ReactionObjectsLieInReachAndTheHomeIsInFrontOfTheHouse) {
    openTown(1);
    drawTown();
    TownCharacters* town = TownCharacters::of(*renderer);
    ASSERT_NE(town, nullptr);
    town->pauseHeroesAnimations();
    struct Case {
        const char* character;
        const char* object;
        ClickActionCategory category;
    };
    for (const Case& c : {Case{"Hero", "bench", ClickActionCategory::Bench_Left},
                          Case{"Hero", "flowers_front", ClickActionCategory::Flowers},
                          Case{"Granny", "bush_front", ClickActionCategory::Bush}}) {
        SCOPED_TRACE(std::string(c.character) + " at " + c.object);
        Hero3D* hero = town->controller().getHero(c.character);
        ASSERT_NE(hero, nullptr);
        SerObject& object = objectById(c.object);
        EXPECT_EQ(object.clickAction->customAnimationAction, c.category);
        EXPECT_FALSE(hero->getReactionsAbleToPerform(&object, c.category).empty());
    }
    // Standing at home she is drawn over her house: nearer by the map's sort depth, or beside it on screen.
    Hero3D* hero = town->controller().getHero("Hero");
    hero->walkContorller->walkToGraphVertexImmediate(trackVertex("alice_home"), WalkTargetAction::RotateToCamera);
    step();
    const IsoTransform& her = *hero->getComponent<IsoTransform>();
    const IsoTransform& house = *objectById("house_alice").objectTransform;
    const auto depth = [](const IsoTransform& box) {
        return HeuristicSorting::getZCoordinate(box.sortingAnchor, box.Size(), box.Position());
    };
    float left = 1e9f, right = -1e9f;
    for (const float dx : {-0.5f, 0.5f}) {
        for (const float dz : {-0.5f, 0.5f}) {
            const engine::Vector3 corner =
                house.Position() + engine::Vector3{dx * house.Size().x, 0.0f, dz * house.Size().z};
            left = std::min(left, Isometric::IsoToScreen(corner).x);
            right = std::max(right, Isometric::IsoToScreen(corner).x);
        }
    }
    const float x = Isometric::IsoToScreen(her.Position()).x;
    const bool beside = x + her.Size().x < left || x - her.Size().x > right;
    EXPECT_TRUE(beside || depth(her) < depth(house)) << "her depth " << depth(her) << ", the house's " << depth(house);
}

// Left alone, the character plans its own walk once more than 3 s have passed since it was made.
TEST_F(TownCharactersPictureTest, ACharacterLeftAloneWalksAfterThreeSeconds) {
    openTown(1);
    drawTown();
    TownCharacters* town = TownCharacters::of(*renderer);
    ASSERT_NE(town, nullptr);
    Hero3D* hero = town->controller().getHero("Hero");
    ASSERT_NE(hero, nullptr);
    hero->walkContorller->walkToGraphVertexImmediate(trackVertex("garden_front"), WalkTargetAction::RotateToCamera);
    lookAt(*hero);
    const std::int64_t madeWalkTime = town->controller().heroInfo("Hero")->lastWalkTime;
    stepSeconds(2.8);
    EXPECT_FALSE(hero->isWalking());
    EXPECT_EQ(town->controller().heroInfo("Hero")->lastWalkTime, madeWalkTime) << "no walk planned yet";
    // A walk is planned (it may end at once when it picks the character's own vertex).
    EXPECT_TRUE(stepFramesUntil([&] { return town->controller().heroInfo("Hero")->lastWalkTime != madeWalkTime; }, 90))
        << "within 1.5 s more";
}

}  // namespace
}  // namespace bw
