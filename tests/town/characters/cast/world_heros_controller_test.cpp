/*
 * Checks how WorldHerosController creates, plans, pauses, hides and places characters on a small
 * test map. PlannedHero writes the name of every action it performs into one static list, and the
 * tests read that list to see what the controller chose. A test first fills in the view
 * (templates, spawns, track ids, camera) and then asks the controller for a character. Planning is
 * driven by advancing the clock and calling manageHeroes by hand, or in the loop test by init and
 * stepped frames. Since planning depends on elapsed clock time, the order of those calls decides
 * the outcome.
 */
#include "town/characters/cast/town_fixture.h"

#include "town/characters/cast/alice_hero3d.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

// A character that reacts to flowers and claps on its own, counting what it was asked to do.
class PlannedHero : public Hero3D {
public:
    // Static, so it is shared by all instances and outlives them; the fixture's constructor must
    // empty it or names from an earlier test would be counted.
    static inline std::vector<std::string> done;

protected:
    void initSupportedActions() override {
        action(
            "Water", [](const HeroActionParameter&) { return counted("Water"); }, HeroActionType::NoRequirements);
        action(
            "Clap", [](const HeroActionParameter&) { return counted("Clap"); }, HeroActionType::NoRequirements);
        // Ties "Water" to flowers, while "Clap" needs no object. A "Clap" in the list therefore
        // shows that the controller fell back to an activity of the character's own.
        reaction(ClickActionCategory::Flowers, "Water");
        selfPerforming("Clap");
    }

private:
    static HeroActionPtr counted(std::string name) {
        // The name is captured by value because the action runs after counted has returned and its
        // parameter is gone.
        return std::make_shared<HeroAction_ImmediateAction>([name] { done.push_back(name); });
    }
};

class WorldHerosControllerTest : public TownCharactersFixture {
protected:
    WorldHerosControllerTest() {
        PlannedHero::done.clear();
        // The template is registered with the engine under one name, and the view maps a character
        // id to that name. Both must exist before getHero("Planned") is called.
        registerHeroTemplate("Planned", [](engine::GameObject& root) { return root.addComponent<PlannedHero>(); });
        view.templates["Planned"] = "Planned";
        controller = std::make_unique<WorldHerosController>(view);
    }
    void TearDown() override {
        // The controller works on the fixture's view, so it is shut down and released before the
        // base class takes its own parts down.
        controller->destroy();
        controller.reset();
        TownCharactersFixture::TearDown();
    }
    // A planned character standing between vertices 3 and 4, so that no walk ends where it starts.
    Hero3D* plannedHero(const std::string& id = "Planned") {
        Hero3D* hero = controller->getHero(id);
        // Vertex n lies at x = n - 1, so 2.5 is halfway between vertex 3 at x = 2 and vertex 4 at
        // x = 3.
        hero->walkContorller->setPosition({2.5f, 0.0f, 0.0f});
        return hero;
    }

    std::unique_ptr<WorldHerosController> controller;
};

TEST_F(WorldHerosControllerTest, CharactersAreMadeOnDemandFromTheirTemplates) {
    Hero3D* hero = controller->getHero("Planned");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->id(), "Planned");
    EXPECT_EQ(hero->parent, &view);
    EXPECT_EQ(hero->walkContorller->getGraph(), view.graph.get());
    EXPECT_EQ(hero->gameObject().parent(), view.root);
    EXPECT_EQ(controller->getHero("Planned"), hero);
    EXPECT_EQ(controller->getHero("Nobody"), nullptr);
    EXPECT_EQ(controller->heroInfo("Nobody"), nullptr);
    const auto* info = controller->heroInfo("Planned");
    ASSERT_NE(info, nullptr);
    // In a fresh record the last action counts as one unit later than the last walk, which agrees
    // with the next test, where a walk has to come before any activity.
    EXPECT_EQ(info->lastWalkTime + 1, info->lastActionTime);
}

TEST_F(WorldHerosControllerTest, TheFirstWalkComesAfterThreeSecondsAndAnActivityOnlyAfterAWalk) {
    Hero3D* hero = plannedHero();
    const std::int64_t created = clock().utcNowMs();
    for (int pass = 0; pass < 12; ++pass) {
        // Ten passes reach 3.0 s, which is not yet past the limit; the eleventh, at 3.3 s, is the
        // first that may start a walk. Twelve passes leave one to spare.
        clock().advanceSeconds(0.3);
        controller->manageHeroes();
        // Leaves before the two checks below, so they apply just to passes on which no walk has
        // begun.
        if (hero->isWalking()) break;
        EXPECT_LE(clock().utcNowMs() - created, 3000) << "a walk began too early";
        EXPECT_TRUE(PlannedHero::done.empty());
    }
    EXPECT_TRUE(hero->isWalking());
    EXPECT_GT(clock().utcNowMs() - created, 3000);
    EXPECT_LE(clock().utcNowMs() - created, 3300);
    stepUntil([&] { return !hero->isWalking(); }, 1200);
    // After the walk: one activity (no flowers are near, so the character claps), then a walk again.
    clock().advanceSeconds(1.6);
    controller->manageHeroes();
    EXPECT_EQ(PlannedHero::done, std::vector<std::string>{"Clap"});
    EXPECT_FALSE(hero->isWalking());
    controller->manageHeroes();
    EXPECT_EQ(PlannedHero::done.size(), 1u) << "no second activity before the next walk";
}

TEST_F(WorldHerosControllerTest, VisibleObjectsNearbyAreOfferedForReactions) {
    Hero3D* hero = plannedHero();
    const SerObjectPtr flowers = view.addObject(ClickActionCategory::Flowers, {2.0f, 0.0f, 0.4f}, 7, 2, 3);
    // The bush is marked black, and neither query is expected to return it: the first gives a
    // single category, the second a list with the flowers alone.
    view.addObject(ClickActionCategory::Bush, {4.0f, 0.0f, 0.4f}, 8, 4, 5)->is_black = true;
    const auto objects = controller->getVisibleActionObjects(*hero);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects.at(ClickActionCategory::Flowers), std::vector<SerObjectPtr>{flowers});
    const auto spots = controller->getButterfliesActionObjects();
    EXPECT_EQ(spots, std::vector<SerObjectPtr>{flowers});
}

TEST_F(WorldHerosControllerTest, ACharacterWhoseGraphIsNeverSeenGetsNoWalkAndNoReaction) {
    Hero3D* hero = plannedHero();
    view.lookAway();
    EXPECT_TRUE(
        controller->getVisibleGraphVertices(*hero->walkContorller->getMyGraphPoint(), TrackHeroType::Other).empty());
    // Five seconds is well past the three-second wait, so the missing walk comes from the empty
    // set of visible vertices and not from the timing.
    clock().advanceSeconds(5.0);
    controller->manageHeroes();
    EXPECT_FALSE(hero->isWalking());
}

TEST_F(WorldHerosControllerTest, TheFirstTraversalPassesUnseenVerticesUntilItMeetsTheSeenArea) {
    Hero3D* hero = plannedHero();
    // Vertex 1 is outside the seen area, so the search has to pass through the unseen vertices 2
    // and 3 before it finds anything to return.
    hero->walkContorller->setPosition(view.vertex(1)->position);
    // The camera sees only vertices 4 to 6.
    const engine::Vector3 a = screenOf(view.vertex(4)->position);
    const engine::Vector3 b = screenOf(view.vertex(6)->position);
    // The projection may put either vertex further left or lower on screen, so the bounds are
    // taken with min and max.
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    const float margin = 0.2f;
    // w and h are the size the actions rectangle should have. The camera is w / 0.9 wide, which is
    // w / 9 more than w, so it starts w / 18 further left; shrinking it by 0.9 about its centre
    // gives back exactly the wanted rectangle. The height works the same way.
    const float w = right - left + 2 * margin, h = top - bottom + 2 * margin;
    // The actions rectangle is the camera's × 0.9 about its centre.
    view.camera = render::RectF{left - margin - w / 18.0f, bottom - margin - h / 18.0f, w / 0.9f, h / 0.9f};
    std::vector<int> seen;
    for (const GraphVertexPtr& vertex :
         controller->getVisibleGraphVertices(*hero->walkContorller->getMyGraphPoint(), TrackHeroType::Other)) {
        seen.push_back(vertex->ID);
    }
    // Sorted because the order in which the vertices are found is not part of this check.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 6}));
}

TEST_F(WorldHerosControllerTest, PausingStopsPlanningAndCancelsTheMainCharactersAction) {
    view.templates["Hero"] = "Planned";
    // A spawn pairs a character id with a track id, and setTrackId gives that track id to a
    // vertex. Both must be in place before initMainHero reads them.
    view.spawns = {{"Hero", "start"}};
    view.graph->setTrackId("start", view.vertex(2));
    controller->initMainHero(WorldHerosController::MapInitMode::Async, std::nullopt);
    Hero3D* main = controller->mainHero();
    ASSERT_NE(main, nullptr);
    main->walkContorller->setPosition({1.5f, 0.0f, 0.0f});
    std::vector<IHeroAction::Result> results;
    // No frame runs between this ten-second wait and the pause, so the wait cannot finish by
    // itself and the result must come from pauseHeroesAnimations, within that call.
    main->runHeroAction(std::make_shared<HeroAction_Wait>(10.0f), [&](IHeroAction::Result r) { results.push_back(r); });
    controller->pauseHeroesAnimations();
    EXPECT_EQ(results, std::vector<IHeroAction::Result>{IHeroAction::Result::Canceled});
    // The time is more than enough for a walk, yet a paused controller plans none. After resuming,
    // the same elapsed time makes the very next manageHeroes start one.
    clock().advanceSeconds(10.0);
    controller->manageHeroes();
    EXPECT_FALSE(main->isWalking());
    controller->resumeHeroesAnimations();
    controller->manageHeroes();
    EXPECT_TRUE(main->isWalking());
}

TEST_F(WorldHerosControllerTest, PlacingCharactersPutsThemOnTheirVerticesAndTheCameraOnTheMainOne) {
    // No vertex carries the track id "missing". Ghost does get a template below, so the logged
    // failure is due to the vertex alone.
    view.spawns = {{"Planned", "p"}, {"Hero", "h"}, {"Ghost", "missing"}};
    view.graph->setTrackId("p", view.vertex(5));
    view.graph->setTrackId("h", view.vertex(2));
    view.templates["Ghost"] = "Planned";
    controller->initMainHero(WorldHerosController::MapInitMode::Async, std::nullopt);
    ASSERT_NE(controller->getVisibleHero("Planned"), nullptr);
    EXPECT_EQ(controller->getVisibleHero("Planned")->walkContorller->position(), view.vertex(5)->position);
    ASSERT_NE(controller->mainHero(), nullptr);
    // -135 is the rotation that faces the camera.
    EXPECT_FLOAT_EQ(controller->mainHero()->walkContorller->getTargetRotation(), -135.0f);
    EXPECT_TRUE(logContains("GraphId is missing can't create hero=missing"));
    ASSERT_EQ(view.cameraMoves.size(), 1u);
    EXPECT_EQ(view.cameraMoves[0].position, screenOf(view.vertex(2)->position));
    EXPECT_FALSE(view.cameraMoves[0].animate);
}

TEST_F(WorldHerosControllerTest, AForbiddenMainCharacterStillGetsTheCameraOnItsVertex) {
    view.spawns = {{"Hero", "h"}};
    view.graph->setTrackId("h", view.vertex(4));
    view.forbidden = {"Hero"};
    // The position handed in, {1, 2, 3}, does not decide where the camera goes: the single move
    // leads to vertex 4, although no main character is made.
    controller->initMainHero(WorldHerosController::MapInitMode::Async, engine::Vector3{1, 2, 3});
    EXPECT_EQ(controller->mainHero(), nullptr);
    ASSERT_EQ(view.cameraMoves.size(), 1u);
    EXPECT_EQ(view.cameraMoves[0].position, screenOf(view.vertex(4)->position));
}

TEST_F(WorldHerosControllerTest, HidingACharacterDestroysItAndALaterRequestMakesItAgain) {
    Hero3D* first = plannedHero();
    // Starts a walk so that vertices are reserved; hiding the character in mid-walk has to release
    // them, as the loop below checks.
    first->walkContorller->walkToGraphVertex(view.vertex(6), WalkTargetAction::Auto, nullptr);
    controller->hideHero("Planned");
    step();
    EXPECT_EQ(controller->heroInfo("Planned"), nullptr);
    for (const GraphVertexPtr& vertex : view.graph->getAllVertex()) EXPECT_FALSE(vertex->isOnActiveWalkingPath);
    // From here on, first points to a destroyed character and must not be used.
    Hero3D* second = controller->getHero("Planned");
    ASSERT_NE(second, nullptr);
    // Unlike hideHero, this keeps the character: getVisibleHero returns null while
    // getVisibleHeroes still counts it, and showAllHeroes brings back the same object.
    controller->hideAllHeroes();
    EXPECT_EQ(controller->getVisibleHero("Planned"), nullptr);
    EXPECT_EQ(controller->getVisibleHeroes().size(), 1u);
    controller->showAllHeroes();
    EXPECT_EQ(controller->getVisibleHero("Planned"), second);
}

TEST_F(WorldHerosControllerTest, ThePlanningLoopRunsOnTheMapViewUntilStopped) {
    Hero3D* hero = plannedHero();
    controller->init();
    // Covers the wait of just over three seconds with some slack for the loop's own interval.
    stepSeconds(3.6);
    EXPECT_TRUE(hero->isWalking());
    // TearDown calls destroy again, so the controller has to accept a second call. The last second
    // of frames runs with no characters left to plan.
    controller->destroy();
    step();
    EXPECT_EQ(controller->getVisibleHeroes().size(), 0u);
    stepSeconds(1.0);
}

TEST_F(WorldHerosControllerTest, TheActionsRectangleKeepsItsCentre) {
    // 10 × 0.9 = 9, and the lost 1 is split into 0.5 on either side; 20 × 0.9 = 18 moves y by 1.
    const render::RectF r = WorldHerosController::changeRectSize({0, 0, 10, 20}, 0.9f);
    EXPECT_FLOAT_EQ(r.x, 0.5f);
    EXPECT_FLOAT_EQ(r.y, 1.0f);
    EXPECT_FLOAT_EQ(r.width, 9.0f);
    EXPECT_FLOAT_EQ(r.height, 18.0f);
}

}  // namespace
}  // namespace bw::test
