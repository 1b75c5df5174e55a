/*
 * Runs the town scene with its real dialogue viewers and drives the main dialogue, the bubble over
 * a character, the decor strip and the task pop-up's prize flights. The fixture puts TownDialogues
 * into the scene registry, and openTownScene() builds the scene, draws it and picks up the viewers
 * that the scene has created. Tests then start something through the town object, let engine time
 * pass, and look at widgets, callbacks and flying pieces. Nothing moves between steps, so the
 * waits decide which moment of an animation is seen.
 */
#include "town/map/town_scene/town_dialogues.h"

#include "board_scene/scene/merge_level_scene.h"
#include "core/prizes/i_scene_prize_destinations.h"
#include "game/story/dialogs/ser_all_dialogs.h"
#include "game/story/dialogues/dialog_heroes_holder.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "screens/shared/top_panel_layout.h"
#include "screens/story/decor/choose_decor_pop_up.h"
#include "screens/story/dialogues/dialog_phrase_typer.h"
#include "screens/story/dialogues/floating_dialog_viewer.h"
#include "screens/story/dialogues/main_dialog_viewer.h"
#include "shell/fly/consumable_auto_update.h"
#include "shell/scenes/i_task_pop_up_scene.h"
#include "shell/tween/panel_fade.h"
#include "support/map/town_fixture.h"
#include "support/story/fake_dialog_map.h"
#include "town/map/camera/iso_input.h"
#include "town/map/choose_level_scene.h"
#include "town/map/data/ser_group.h"
#include "town/map/iso/isometric.h"
#include "town/map/render/cloud_lock_viewer.h"
#include "town/map/town_scene/map_decor_group.h"
#include "town/map/town_scene/play_button.h"
#include "town/map/town_scene/town_bubble_camera.h"
#include "town/map/world_holder.h"
#include "town/task_popup/task_one_row.h"
#include "town/task_popup/task_pop_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace bw::test {
namespace {

// Where the main character stands on the packaged map: by her house.
constexpr engine::Vector3 kAliceHome{5.5f, 0.0f, 5.8f};

class StandingCharacter : public IDialogFollowTarget {
public:
    // The home position is in map coordinates, and the bubble wants the projected place, so it
    // goes through IsoToScreen first.
    std::optional<engine::Vector3> mapPosition() const override { return Isometric::IsoToScreen(kAliceHome); }
    bool isOnScreen() const override { return true; }
};

// The town's world tasks, counting the tasks handed back to them as finished.
class CountingTownTasks : public TownTasks {
public:
    // The count goes up before the base class does the real finishing, so the world's tasks still
    // behave as in the game.
    void finishTask(const ITaskPtr& task) override {
        ++finished;
        TownTasks::finishTask(task);
    }
    int finished = 0;
};

// The town scene as the task pop-up's host, listing the given world tasks.
class TownTaskHost : public ITaskPopUpScene, public IScenePrizeDestinations {
public:
    // The host keeps references only, so the town and the tasks have to outlive it.
    TownTaskHost(ChooseLevelScene& town, ITaskController& tasks) : town_(town), tasks_(tasks) {}
    TaskIcon* taskIconButton() override { return town_.taskIconButton(); }
    engine::Transform* taskPrizeDestination() override { return town_.taskPrizeDestination(); }
    void onTaskPopUpOpened() override {}
    void onTaskPopUpClosed() override {}
    // The pop-up gets the tasks handed to the constructor, which lets a test choose what is
    // finishable and count what is finished.
    ITaskController* getTasksController() override { return &tasks_; }
    void openTasksPopUp(std::shared_ptr<const IMapTask>) override {}
    ITopPanelPrizeDestinations* topPanelPrizeDestinations() override { return town_.topPanelPrizeDestinations(); }
    ISceneFlyAnimationViewer* flyAnimationViewer() override { return town_.flyAnimationViewer(); }

private:
    ChooseLevelScene& town_;
    ITaskController& tasks_;
};

// The town scene at 1080 x 1920 over the packaged town, with the dialogue viewers its registry puts on it.
class TownDialoguesTest : public TownFixture {
protected:
    // saved_ copies the registry in the initializer list, before the body overwrites it, so the
    // destructor can put the earlier entries back.
    TownDialoguesTest() : TownFixture(1080, 1920), saved_(TownSceneComponents::current()) {
        MergeLevelScene::registerToastTemplate(loop.engine.templates());
        registerTopPanelTemplates(loop.engine.templates());
        ChooseDecorPopUp::registerScene(loop.engine.scenes(), loop.engine.templates());
        WorldHolder::Instance().readDialogsFromFile();
        MDialogHerosHolder::relogin();
        // The registry is reset to its defaults first, so the dialogue viewer factory is the one
        // entry this fixture adds.
        TownSceneComponents::current() = TownSceneComponents{};
        TownSceneComponents::current().dialogViewer = &TownDialogues::create;
    }
    ~TownDialoguesTest() override {
        TownSceneComponents::current() = saved_;
        MDialogHerosHolder::relogin();
    }

    // The town scene's layout with its own map view, drawn at `level`.
    void openTownScene(std::int32_t level) {
        atLevel(level);
        boards.startManagers();
        auto counting = std::make_unique<CountingTownTasks>();
        // The pointer is taken before the move, because tasks owns the object afterwards. It stays
        // valid as long as tasks holds that object.
        listed = counting.get();
        tasks = std::move(counting);
        info = std::make_shared<TownStateInfo>(tasks.get(), true);
        engine::GameObject* root = engine::GameObject::create("Town");
        scene = &ChooseLevelScene::buildLayout(*root);
        // Wires the scene to its viewers and gives it its depth, as its opening does.
        const ILoadingTaskV2Ptr beforeStart = scene->getBeforeStartLoadingTask();
        // These fixture pointers lead into the scene's own map view, so drawTown() and the camera
        // checks work on the map that the scene shows. They are not owners and go stale with the
        // scene.
        renderer = scene->worldRenderer.get();
        input = renderer->input.get();
        baker = renderer->baker.get();
        uiRoot = root;
        step();
        drawTown();
        // The scene makes the viewers through the registry's factory, so the instance is fetched
        // from TownDialogues::current() and not built here.
        town = TownDialogues::current();
        ASSERT_NE(town, nullptr);
    }
    // The strip that the town scene has opened, once it is there.
    ChooseDecorPopUp* openPopUp() const {
        // Looks only at direct children of the scene, and skips child references that are empty.
        // The first strip found is returned, or null when there is none.
        for (const auto& child : scene->children()) {
            if (engine::GameObject* object = child.get()) {
                if (auto* popUp = object->getComponent<ChooseDecorPopUp>()) return popUp;
            }
        }
        return nullptr;
    }
    SerTaskPtr task(std::int32_t id) const { return WorldHolder::Instance().tasks()->getTaskById(id); }
    // The looks of the state group that are highlighted.
    static int highlightedLooks(const SerGroup& group) {
        // Tells a preview from a settled choice: one highlighted look while the player is
        // choosing, none after the choice is confirmed.
        int count = 0;
        for (const SerGroupPtr& look : group.childGroups) {
            count += look->currentEffect == SerGroup::AdditionalEffect::ColorHighlight ? 1 : 0;
        }
        return count;
    }
    float panelsAlpha() const { return scene->uiPanelBottom->alpha(); }
    // The pieces flying from or to one of the top panel's counters: made from the counter's piece template
    // under the panel.
    std::size_t piecesOf(IConsumablePrizeDestination* counter) const {
        // A null counter, a counter without this kind of auto update and one without a piece
        // template all give 0. A zero therefore says something only beside a check that pieces did
        // fly.
        auto* autoUpdate = counter ? dynamic_cast<ConsumableAutoUpdate*>(counter->autoUpdate()) : nullptr;
        const std::optional<std::string> piece = autoUpdate ? autoUpdate->flyingPrizeTemplate() : std::nullopt;
        if (!piece) return 0;
        std::size_t count = 0;
        for (const ConsumablePrizeFlyingPiece* flying :
             scene->topPanel->gameObject().getComponentsInChildren<ConsumablePrizeFlyingPiece>()) {
            // Pieces of different counters hang under the same panel, so the template's name tells
            // coins from experience and crystals.
            count += flying->gameObject().name() == *piece ? 1 : 0;
        }
        return count;
    }
    // The task pop-up over the town listing its tasks, task 1 finishable, with its rows arrived.
    TaskPopUp& openTaskPopUp() {
        TaskPopUp::registerScene(loop.engine.scenes(), loop.engine.templates());
        listed->finishable = {1};
        // The host is a member because the pop-up goes on using it after this helper has returned.
        host_ = std::make_unique<TownTaskHost>(*scene, *listed);
        TaskPopUp& popUp = TaskPopUp::buildLayout(*engine::GameObject::create("TaskPopUp", uiRoot));
        popUp.init({}, *host_);
        stepSeconds(1.0);
        return popUp;
    }
    // The strip of task 1 open over the town, with its cells arrived.
    ChooseDecorPopUp* openTaskOnesStrip(CallbackVoid done) {
        ChooseDecorRouteBase::Params args;
        args.task = task(1);
        // Picks the action in which the player chooses a look; the strip takes its variants from
        // it. With several such actions the last one would win.
        for (const SerTaskAction& step : args.task->actions) {
            if (step.type == TaskActionType::ChangeStateChoose) args.variants = step;
        }
        args.worldTaskController = tasks.get();
        args.saveStateCallback = [](std::int32_t, TaskPricingMode) {};
        // The route is kept in a member so that it lives on after this helper returns, while the
        // strip is still open.
        strip_ = town->startChooseDecor(args, std::move(done));
        ChooseDecorPopUp* popUp = nullptr;
        // The condition also stores what it finds. If the strip never comes, popUp stays null and
        // the caller has to check for it.
        loop.stepUntil([&] { return (popUp = openPopUp()) != nullptr; });
        stepSeconds(2.0);
        return popUp;
    }

    ChooseLevelScene* scene = nullptr;
    TownDialogues* town = nullptr;
    CountingTownTasks* listed = nullptr;
    test::FakeDialogMap map;

private:
    TownSceneComponents saved_;
    std::shared_ptr<ChooseDecorRouteBase> strip_;
    std::unique_ptr<ITaskPopUpScene> host_;
};

TEST_F(TownDialoguesTest, TheTownGetsItsViewersThePortraitSetsAndTheRemarksSeam) {
    openTownScene(1);
    EXPECT_EQ(scene->dialogViewer, town);
    EXPECT_EQ(FloatingDialogsSeam::installed(), town);
    EXPECT_NE(town->floatingViewer()->input, nullptr) << "the bubble follows the map camera";
    const auto hero = MDialogHerosHolder::Instance().getHero("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->mapHeroID, "Hero");
    // Destroying the scene object, followed by one step, must take the viewers with it and clear
    // both global entry points.
    engine::destroy(&scene->gameObject());
    step();
    EXPECT_EQ(TownDialogues::current(), nullptr);
    EXPECT_EQ(FloatingDialogsSeam::installed(), nullptr) << "a gone town leaves no seam behind";
    // The renderer belonged to the destroyed scene, so the fixture's pointer is cleared and
    // nothing can reach through it later.
    renderer = nullptr;
}

TEST_F(TownDialoguesTest, TheIntroMidTypingOverTheTownFadesThePanelsUntilItEnds) {
    openTownScene(1);
    map.tasks[1] = task(1);
    // A half-screen picture behind the right-hand speakers for the phrases that name one.
    auto heroes = MDialogHerosHolder::gameHeroes(*WorldHolder::Instance().dialogs());
    heroes["Granny"]->backgroundImages["garden"] = "map/garden_3";
    heroes["Grandpa"]->backgroundImages["garden"] = "map/garden_3";
    MDialogHerosHolder::Instance().setHeroes(std::move(heroes));
    // The dialogue is copied, so the background given to its third phrase doesn't change the
    // packaged one that other tests read.
    SerDialog intro = *WorldHolder::Instance().dialogs()->getDialog("d_intro");
    intro.phrases[2].heroBackground = "garden";
    std::vector<bool> results;
    MainDialogViewer& viewer = *town->mainViewer();
    viewer.showDialog(intro, map, [&results](bool closed) { results.push_back(closed); });
    stepSeconds(2.2);
    // Waits until a phrase is shown and fully typed, so that the skip click below comes when there
    // is nothing left to type.
    ASSERT_TRUE(loop.stepUntil(
        [&] {
            return viewer.currentPhraseShown() && viewer.textViewer->currentPhrase() && !viewer.textViewer->isTyping();
        },
        std::chrono::seconds(60)));
    viewer.onSkipClick();
    // At least 20 characters must be out, so the picture shows a phrase with text in it and not an
    // empty box.
    ASSERT_TRUE(loop.stepUntil([&] { return viewer.textViewer->currentLength() >= 20; }, std::chrono::seconds(60)));
    ASSERT_TRUE(drawnFrame().savePng(shotPath("town_dialogue_intro_typing.png")));
    EXPECT_FLOAT_EQ(panelsAlpha(), 0.0f) << "the town's panels give way to the dialogue";
    EXPECT_EQ(viewer.leftHero.nameLabel->text(), "Alice");
    EXPECT_EQ(viewer.rightHero.nameLabel->text(), "Grandpa");
    // The tag in brackets has to reach the label in one piece with its word, although the text is
    // typed out bit by bit.
    EXPECT_NE(viewer.textViewer->typeTo->text().find("[098200]wild"), std::string::npos);
    EXPECT_EQ(viewer.worldRenderer, &map);

    viewer.onSkipWholeDialogClick();
    // The panels come back by a fade of their own, so the wait covers the closing and the fade,
    // with a tenth of a second to spare.
    stepSeconds(MainDialogViewer::kClosingTime + ChooseLevelScene::kFadeSeconds + 0.1);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(viewer.worldRenderer, nullptr) << "the map is let go with the dialogue";
    EXPECT_FLOAT_EQ(panelsAlpha(), 1.0f);
}

TEST_F(TownDialoguesTest, DialoguesAreFoundByIdAndAnUnknownIdFailsAtOnce) {
    openTownScene(1);
    std::vector<std::string> results;
    town->showBigDialog("no_such_dialog", map,
                        [&results](bool ok) { results.push_back(ok ? "big true" : "big false"); });
    town->showSmallDialog("no_such_dialog", std::make_shared<StandingCharacter>(),
                          [&results](bool ok) { results.push_back(ok ? "small true" : "small false"); });
    // No step lies between the calls and this check, so both callbacks must have run inside the
    // calls themselves.
    EXPECT_EQ(results, (std::vector<std::string>{"big false", "small false"}));
    town->showBigDialog("d_welcome", map, [&results](bool ok) { results.push_back(ok ? "big true" : "big false"); });
    EXPECT_TRUE(town->mainViewer()->isRunning());
}

TEST_F(TownDialoguesTest, ABubbleOverTheMainCharacterStopsThroughTheSeam) {
    openTownScene(1);
    bool ended = false;
    // The character is passed as a follow target, and the bubble asks it for its place on the map.
    town->showSmallDialog("d_welcome", std::make_shared<StandingCharacter>(), [&ended](bool) { ended = true; });
    stepSeconds(0.5);
    FloatingDialogViewer& bubble = *town->floatingViewer();
    ASSERT_TRUE(drawnFrame().savePng(shotPath("town_dialogue_bubble.png")));
    EXPECT_TRUE(bubble.isShown());
    const TownBubbleCamera camera(*input, *uiRoot);
    // The character's place is converted with the same kind of camera as the bubble uses, so the
    // two positions can be compared directly.
    const engine::Vector3 character = camera.convertMapToScreenCoordinates(Isometric::IsoToScreen(kAliceHome));
    const engine::Vector3 placed = bubble.dialogBackground->transform().localPosition();
    // Sideways the check is loose, up to 700 units either way, while in height the bubble must
    // simply be above the character.
    EXPECT_LT(std::abs(placed.x - character.x), 700.0f);
    EXPECT_GT(placed.y, character.y) << "the bubble stands above her";
    // The stop goes through the installed seam and not through the town, as a caller that knows
    // only the seam would do it. The callback and the hiding are checked after the hiding time has
    // passed.
    FloatingDialogsSeam::installed()->stopAllDialogs();
    stepSeconds(FloatingDialogViewer::SMOOTH_HIDING_DURATION + 0.1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(bubble.isShown());
}

TEST_F(TownDialoguesTest, TheBubbleCameraFollowsTheMapCamerasPlaceAndZoom) {
    openTownScene(1);
    const TownBubbleCamera camera(*input, *uiRoot);
    const engine::Vector3 centre = input->getCameraPosition();
    const engine::Vector3 middle = camera.convertMapToScreenCoordinates({centre.x, centre.y, 0.0f});
    EXPECT_NEAR(middle.x, 0.0f, 1.0f) << "the camera's centre is the screen's centre";
    EXPECT_FLOAT_EQ(camera.getCameraZoom(), input->getCameraZoom());
    // A map unit to the right of the centre is half a screen height over the orthographic size away.
    const engine::Vector3 shifted = camera.convertMapToScreenCoordinates({centre.x + 1.0f, centre.y, 0.0f});
    // With a zoom of 4, for example, the shift would be 1920 / (2 * 4) = 240 units. Measuring from
    // middle and not from zero leaves out any small offset of the centre.
    EXPECT_NEAR(shifted.x - middle.x, 1920.0f / (2.0f * input->getCameraZoom()), 1.0f);
}

TEST_F(TownDialoguesTest, TaskOnesStripPreviewsTheGardenOnTheMapAndStoresTheChoice) {
    openTownScene(1);
    const SerTaskPtr garden = task(1);
    ASSERT_TRUE(garden);
    std::shared_ptr<IDecorMapGroup> group = town->decorGroup(*garden);
    ASSERT_TRUE(group);
    ChooseDecorRouteBase::Params args;
    args.task = garden;
    for (const SerTaskAction& step : garden->actions) {
        if (step.type == TaskActionType::ChangeStateChoose) args.variants = step;
    }
    args.worldTaskController = tasks.get();
    std::vector<std::int32_t> stored;
    // Only the server id is recorded, so the test can tell both which look was stored and how
    // often.
    args.saveStateCallback = [&stored](std::int32_t serverId, TaskPricingMode) { stored.push_back(serverId); };
    // The script fades the town's panels while it runs.
    scene->onTaskStarted();
    int continuations = 0;
    const auto route = town->startChooseDecor(args, [&continuations] { ++continuations; });
    ASSERT_TRUE(route);
    // A Ref turns false when its object is destroyed, which the last check relies on; a raw
    // pointer could not tell that the strip has left.
    engine::Ref<ChooseDecorPopUp> popUp;
    ASSERT_TRUE(loop.stepUntil([&] {
        popUp = openPopUp();
        return static_cast<bool>(popUp);
    }));
    stepSeconds(2.0);
    ASSERT_EQ(popUp->decors().size(), 3u);
    EXPECT_EQ(popUp->decors()[1]->icon->spriteName(), "map/garden_2");
    // Clicking the second cell only previews: the map's group changes to garden_2, but nothing is
    // stored until the choice is confirmed.
    popUp->decors()[1]->signalOnClick.invoke();
    stepSeconds(1.5);
    SerGroup& shown = stateGroup("garden");
    EXPECT_EQ(shown.currentState, "garden_2");
    EXPECT_EQ(highlightedLooks(shown), 1) << "the previewed look is highlighted";
    ASSERT_TRUE(drawnFrame().savePng(shotPath("town_decor_strip_task1.png")));

    // Confirming stores the look's server id once and continues the script once. The map keeps
    // garden_2, and only the highlight goes.
    popUp->onYesClick();
    stepSeconds(0.5);
    EXPECT_EQ(stored, (std::vector<std::int32_t>{12}));
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(shown.currentState, "garden_2");
    EXPECT_EQ(highlightedLooks(shown), 0);
    EXPECT_FALSE(popUp) << "the strip has left";
}

TEST_F(TownDialoguesTest, SpentCrystalsFlyFromTheTopPanelToTheStripsCaption) {
    openTownScene(1);
    ChooseDecorPopUp* popUp = openTaskOnesStrip(nullptr);
    ASSERT_NE(popUp, nullptr);
    popUp->selectItem(1);
    stepSeconds(0.5);
    IConsumablePrizeDestination* crystals = scene->topPanelPrizeDestinations()->crystals();
    // No crystal may be flying yet, so the pieces seen after flyCrystals() come from that call.
    ASSERT_EQ(piecesOf(crystals), 0u);
    int landed = 0;
    popUp->flyCrystals(20, [&landed] { ++landed; });
    stepSeconds(0.5);
    EXPECT_GT(piecesOf(crystals), 0u) << "the crystals leave the top panel's counter";
    ASSERT_TRUE(drawnFrame().savePng(shotPath("town_decor_crystals_flight.png")));
    EXPECT_EQ(landed, 0);
    ASSERT_TRUE(loop.stepUntil([&] { return landed > 0; }, std::chrono::seconds(60)));
    // The callback has run once and no piece is left in the air at that moment, so it belongs to
    // the whole flight and not to single pieces.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(piecesOf(crystals), 0u);
}

TEST_F(TownDialoguesTest, ADoneTasksCoinsFlyToItsRowThenItsExperienceAndItemToTheirPlaces) {
    openTownScene(1);
    TaskPopUp& shown = openTaskPopUp();
    // The pop-up closes by itself during the test, so it is held by a Ref that can be asked
    // whether it still exists.
    const engine::Ref<TaskPopUp> popUp(&shown);
    const SerTaskPtr garden = task(1);
    ASSERT_EQ(garden->requiresCoins(), 50);
    TaskOneRow* row = popUp->rowFor(garden->taskId());
    ASSERT_NE(row, nullptr);
    ITopPanelPrizeDestinations& panel = *scene->topPanelPrizeDestinations();
    auto* coinsCounter = dynamic_cast<ConsumableAutoUpdate*>(panel.coins()->autoUpdate());
    ASSERT_NE(coinsCounter, nullptr);
    // The shown balance is noted before finishing, to prove that the flight alone doesn't lower
    // it.
    const std::int32_t coinsShown = coinsCounter->displayedCount();

    popUp->finishTask(garden);
    // A quarter of a second is short enough to catch the coins in the air, before the prizes
    // start.
    stepSeconds(0.25);
    EXPECT_GT(piecesOf(panel.coins()), 0u) << "the price flies from the coins counter to the row";
    EXPECT_EQ(piecesOf(panel.experience()), 0u) << "the prizes wait for the coins";
    EXPECT_EQ(coinsCounter->displayedCount(), coinsShown) << "the coins are taken when the task's script ends";
    ASSERT_TRUE(drawnFrame().savePng(shotPath("town_task_coins_flight.png")));

    // The wait ends with the first experience piece; finding no coins then shows that the second
    // flight starts after the first has landed.
    ASSERT_TRUE(loop.stepUntil([&] { return piecesOf(panel.experience()) > 0; }, std::chrono::seconds(60)));
    EXPECT_EQ(piecesOf(panel.coins()), 0u);
    EXPECT_TRUE(popUp && !popUp->hideStarted()) << "the pop-up stays until every flight has landed";
    ASSERT_TRUE(drawnFrame().savePng(shotPath("town_task_prizes_flight.png")));
    // The pop-up may already be destroyed when the condition runs, so the Ref is tested before
    // hideStarted() is called.
    ASSERT_TRUE(loop.stepUntil([&] { return !popUp || popUp->hideStarted(); }, std::chrono::seconds(60)));
    EXPECT_EQ(piecesOf(panel.experience()), 0u);
    // The flight asks the counter to stop following the balance; a request left open would keep
    // the shown number frozen.
    EXPECT_EQ(coinsCounter->animationModeRequests(), 0) << "the coins counter follows the balance again";
    EXPECT_EQ(listed->finished, 1);
}

TEST_F(TownDialoguesTest, APopUpGoneDuringItsFlightsDropsTheCompletionAndFreesTheCoinsCounter) {
    openTownScene(1);
    TaskPopUp& popUp = openTaskPopUp();
    ITopPanelPrizeDestinations& panel = *scene->topPanelPrizeDestinations();
    auto* coinsCounter = dynamic_cast<ConsumableAutoUpdate*>(panel.coins()->autoUpdate());
    ASSERT_NE(coinsCounter, nullptr);
    popUp.finishTask(task(1));
    stepSeconds(0.25);
    ASSERT_GT(piecesOf(panel.coins()), 0u);
    // The pop-up goes while its coins are still flying. The pieces live under the top panel, so
    // they can finish their flight without it.
    engine::destroy(&popUp.gameObject());
    ASSERT_TRUE(loop.stepUntil([&] { return piecesOf(panel.coins()) == 0; }, std::chrono::seconds(60)));
    // Three more seconds give a wrongly started prize flight or completion time to show up before
    // the checks.
    stepSeconds(3.0);
    EXPECT_EQ(piecesOf(panel.experience()), 0u) << "no prize flies for a pop-up that is gone";
    EXPECT_EQ(coinsCounter->animationModeRequests(), 0);
    EXPECT_EQ(listed->finished, 0) << "the task stays on offer";
}

// The lowest and highest y of the widgets under an object, in the UI's world space (y up).
std::pair<float, float> verticalExtent(const engine::GameObject& object) {
    // The limits start the wrong way round, so the first corner sets both. An object without
    // widgets returns them as they are, with bottom above top.
    float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();
    for (const ui::Widget* widget : object.getComponentsInChildren<ui::Widget>()) {
        for (const auto& corner : widget->worldCorners()) {
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
    }
    return {bottom, top};
}

TEST_F(TownDialoguesTest, TheCloudsLockShowsBetweenTheTopPanelAndThePlayButtonInTheOpeningView) {
    openTownScene(1);
    step(2);
    const SerGroup& cloud = stateGroup("cloud_1");
    ASSERT_TRUE(cloud.cloudLockViewer);
    // The lock belongs to the map and the panels to the interface, but world corners put them all
    // in one space. Since y grows upwards, a lock top below the panel's bottom means that they
    // don't overlap.
    const auto [lockBottom, lockTop] = verticalExtent(cloud.cloudLockViewer->gameObject());
    const float panelBottom = verticalExtent(scene->topPanel->gameObject()).first;
    const float playTop = verticalExtent(scene->playButton->gameObject()).second;
    EXPECT_LT(lockTop, panelBottom) << "the lock is not hidden under the top panel";
    EXPECT_GT(lockBottom, playTop);
}

TEST_F(TownDialoguesTest, ATaskWhoseGroupTheMapLacksChoosesNothingAndGoesOn) {
    openTownScene(1);
    // The task is copied, so the false group id doesn't stick to the world's own task 1.
    auto lost = std::make_shared<SerTask>(*task(1));
    lost->setGroupId("no_such_group");
    EXPECT_EQ(town->decorGroup(*lost), nullptr);
    ChooseDecorRouteBase::Params args;
    args.task = lost;
    args.worldTaskController = tasks.get();
    int continuations = 0;
    // No route is returned, yet the continuation still runs, and inside the call: the script that
    // waits for the choice would otherwise never go on.
    EXPECT_EQ(town->startChooseDecor(args, [&continuations] { ++continuations; }), nullptr);
    EXPECT_EQ(continuations, 1);
    // A few steps pass first, so a strip that opened late would be noticed too.
    step(3);
    EXPECT_EQ(openPopUp(), nullptr);
}

}  // namespace
}  // namespace bw::test
