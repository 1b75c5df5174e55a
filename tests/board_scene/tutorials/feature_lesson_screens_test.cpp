/*
 * Plays the feature lessons over a complete board scene rendered without a window, and checks the
 * text, the pointer position and the saved progress at each step. The fixtures build on one
 * another: the first seeds the board and reads the overlay, the second puts the store behind the
 * shop button, and the third opens that store and starts the lesson's second half in it. Tests
 * move a lesson on with selections, drops, clicks and signals, then step the loop so the overlay
 * can catch up. A board must be opened before any helper that reads the scene is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board_scene/inventory/inventory_pop_up.h"
#include "board_scene/scene/live_board_scene.h"
#include "board_scene/tutorials/board_lessons.h"
#include "board_scene/tutorials/board_tutorial_world.h"
#include "board_scene/tutorials/board_tutorials_logic.h"
#include "board_scene/tutorials/installed_board_lessons.h"
#include "board_scene/tutorials/lessons/merge_tutorial_experience.h"
#include "board_scene/tutorials/lessons/merge_tutorial_shop.h"
#include "board_scene/tutorials/tutorial.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_mechanics.h"
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "screens/store/game_store_pop_up.h"
#include "screens/store/game_store_route.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/gg_button.h"

namespace bw {
namespace {

// A board world where nothing is due: no task, level 1, delayed starts dropped.
class QuietBoardWorld : public IBoardTutorialWorld {
public:
    std::int32_t doneMapTasks() const override { return 0; }
    std::int32_t mapTasksReadyToFinish() const override { return 0; }
    bool isBoardTaskActive(std::int32_t, std::int32_t) const override { return false; }
    bool hasBoardTaskReadyToFinish() const override { return false; }
    std::int32_t doneMainBoardTasks() const override { return 0; }
    std::int32_t playerLevel() const override { return 1; }
    std::int32_t energy() const override { return 0; }
    bool isBoardSceneActive(const MergeGameRunner&) const override { return true; }
    // The callback is dropped without being run, so a lesson that waits for a delay cannot turn up
    // beside the one a test starts by hand.
    void after(MergeGameRunner&, double, CallbackVoid) override {}
};

// The chest, speed-up and inventory lessons drawn over a seeded board scene: each step's overlay shows its
// text with its pointer at the target, and a screenshot of it is written for a look.
class FeatureLessonScreensTest : public test::LiveBoardScene {
protected:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    // The renderer is made first because the UI system is built on a reference to it. lessons_ is
    // a member and so is installed before this body resets the manager; that is fine because its
    // inventory view looks up the manager's instance on each call.
    FeatureLessonScreensTest() {
        render::RendererOptions options;
        // The path is joined by literal concatenation, so BW_SOURCE_DIR has to be defined as a
        // string literal.
        options.spriteRoot = BW_SOURCE_DIR "/data";
        options.clearColor = render::Color::fromBytes(20, 30, 40);
        renderer = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(kWidth, kHeight),
                                                      std::move(options));
        ui = std::make_unique<ui::UiSystem>(loop.engine, *renderer);
        TutorialManager::relogin();
    }
    // The factory and the world are global and would outlast the test, and the world pointer may
    // refer to the member world_, so both are cleared here. The UI system is released by hand
    // while the renderer, the lessons and the world still exist.
    ~FeatureLessonScreensTest() override {
        MergeGameRunner::setTutorialsLogicFactory(nullptr);
        BoardTutorialWorld::install(nullptr);
        TutorialManager::relogin();
        ui.reset();
    }

    // A closed chest, an empty producer refilling, and two items on the open rows.
    static MergeTable board() {
        MergeTable table(7, 9);
        MergeCellContentPtr chest = item("chest-levelup", 0);
        chest->tag = MergeCellContentTag::LockedChest;
        table.getCell({3, 3})->content = chest;
        MergeCellContentPtr producer = item("toolbox-creator", 3);
        // No items left is what makes this producer empty, the state the speed-up lesson speaks
        // about.
        producer->remainingItems = 0;
        producer->timeConstraintInfo = TimeConstraintInfo{0, 4102444800000, 12, 0, 0};
        table.getCell({5, 4})->content = producer;
        table.getCell({1, 4})->content = item("tool", 2);
        table.getCell({2, 4})->content = item("paint", 1);
        table.inventoryCapacity = 3;
        return table;
    }

    // Reaches through the scene without a null check, which is why tests assert openBoard before
    // anything else.
    MergeMechanics& mechanics() { return scene->gameRunner()->mergeMechanics(); }
    MergeInfoPanelView& panel() { return *scene->mergeAnimation->mergeInfoPanel; }
    void select(Point cell) {
        // Selects through the mechanics and not through a tap, then gives the panel and any lesson
        // that reacts to the selection 30 steps to show.
        mechanics().makeCellSelected(mechanics().getCell(cell));
        loop.step(30);
    }
    // The overlay showing now; none when none shows.
    Tutorial* shown() const {
        Tutorial* found = nullptr;
        for (Tutorial* overlay : scene->gameObject().getComponentsInChildren<Tutorial>()) {
            // There is no early exit, so if several overlays are visible the last one found is
            // returned. Hidden ones are passed over because they can remain in the scene.
            if (!overlay->hidden) found = overlay;
        }
        return found;
    }
    std::string shownText() const {
        Tutorial* overlay = shown();
        // No overlay or no label gives an empty string, so a text check fails with a readable
        // difference instead of reading through null.
        return overlay && overlay->girl.label ? overlay->girl.label->text() : std::string();
    }
    // How far the overlay's pointer sits from the target, in design units.
    float pointerDistanceTo(const engine::GameObject& target) const {
        Tutorial* overlay = shown();
        // A missing overlay or arrow gives -1, which lies below every upper bound. A check that
        // the distance is greater than 0 is what tells a real arrow from none.
        if (!overlay || !overlay->tutorialArrow) return -1.0f;
        const engine::Vector3 a = overlay->tutorialArrow->transform().position();
        const engine::Vector3 b = target.transform().position();
        // Depth is left out, so only the distance on the screen plane counts: offsets of 30 and 40
        // give 50.
        return std::hypot(a.x - b.x, a.y - b.y);
    }
    void screenshot(const std::string& name) {
        // The 60 steps let animations settle before the picture is taken. They also move the scene
        // on, so whatever is checked after a screenshot is checked at that later moment.
        loop.step(60);
        std::filesystem::path folder;
        // The environment variable chooses the output folder; without it the pictures go to a
        // folder under the system's temporary directory.
        if (const char* dir = std::getenv("BW_UI_SHOT_DIR")) {
            folder = dir;
        } else {
            folder = std::filesystem::temp_directory_path() / "bw_board_lessons";
        }
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(renderer->saveScreenshot(folder / name)) << name;
    }

    // The UI system refers to the renderer and is declared after it, so it is also destroyed first
    // if the destructor body has not already released it.
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<ui::UiSystem> ui;
    test::InstalledBoardLessons lessons_;
    QuietBoardWorld world_;
};

TEST_F(FeatureLessonScreensTest, TheChestLessonPointsAtTheOpenThenTheSpeedUpButton) {
    ASSERT_TRUE(openBoard(board()));
    // Nothing starts the lesson explicitly: selecting the locked chest is enough, through the
    // lessons installed by lessons_.
    select({3, 3});
    ASSERT_EQ(shownText(), "Let's open the chest to see what's inside.");
    const float openDistance = pointerDistanceTo(panel().buttonOpenChest->gameObject());
    EXPECT_GT(openDistance, 0.0f);
    EXPECT_LT(openDistance, 250.0f) << "the arrow stands beside the open button";
    screenshot("lesson_c1_open_chest.png");

    // Pressing the button the arrow points at opens the chest and brings the second step, whose
    // pointer moves to the speed-up button of the same panel.
    panel().buttonOpenChest->onClick();
    loop.step(30);
    ASSERT_EQ(shownText(), "Opening chest takes time. Let's speed up!");
    EXPECT_LT(pointerDistanceTo(panel().buttonSpeedUpCrystals->gameObject()), 250.0f);
    screenshot("lesson_c2_speed_up_chest.png");
}

TEST_F(FeatureLessonScreensTest, TheSpeedUpLessonShowsTheEmptyProducerThenItsSpeedUpButton) {
    ASSERT_TRUE(openBoard(board()));
    // The board also holds a locked chest, so the chest lesson is recorded as finished before the
    // empty producer is selected.
    TutorialManager::Instance().openChest.markAsFinished();
    select({5, 4});
    ASSERT_EQ(shownText(), "The Generator is empty. Let's speed up it.");
    screenshot("lesson_s1_empty_producer.png");

    Tutorial* overlay = shown();
    ASSERT_NE(overlay, nullptr);
    // The first step only explains and has no button to press, so the overlay's own continue
    // signal moves the lesson on.
    overlay->signalContinueTutorialClick.invoke();
    loop.step(30);
    ASSERT_EQ(shownText(), "The generator is out of items. Let's speed up.");
    EXPECT_LT(pointerDistanceTo(panel().buttonSpeedUpCrystals->gameObject()), 250.0f);
    screenshot("lesson_s2_speed_up_producer.png");
}

TEST_F(FeatureLessonScreensTest, TheInventoryLessonDragsInShowsTheButtonThenTheSlot) {
    ASSERT_TRUE(openBoard(board()));
    TutorialProgress& progress = TutorialManager::Instance().inventory;
    // Progress is set before the launch, and with it at 1 the lesson opens on the drag step.
    progress.progressId = 1;
    BoardLessons::current().inventory(*scene->gameRunner(), progress);
    loop.step(2);
    ASSERT_EQ(shownText(), "You can add items to the inventory. Drag the object on the inventory icon.");
    screenshot("lesson_i1_drag_to_inventory.png");

    // Drops the tool from cell (1, 4) straight on the inventory. The lesson reacts to the drop
    // itself, so no pointer movement has to be simulated.
    mechanics().triggerDropSpecial({1, 4}, SpecialDropPoint::Inventory, Vector2());
    loop.step(5);
    ASSERT_EQ(shownText(), "Tap the inventory icon to see what you have there.");
    EXPECT_LT(pointerDistanceTo(scene->inventoryButton->gameObject()), 50.0f) << "the hand taps the button";
    screenshot("lesson_i2_inventory_button.png");

    scene->inventoryButton->button->onClick();
    // The pop-up needs a varying number of steps to appear, so the loop waits on its state. The
    // lambda allows for null because no pop-up exists at first, and the assertion below stops the
    // test if none ever came.
    loop.stepUntil([&] {
        InventoryPopUp* popUp = lastOpened<InventoryPopUp>();
        return popUp != nullptr && popUp->fullyVisible();
    });
    loop.step(2);
    InventoryPopUp* popUp = lastOpened<InventoryPopUp>();
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(shownText(), "Tap the item to return it to the board.");
    EXPECT_LT(pointerDistanceTo(popUp->cells().front()->gameObject()), 50.0f) << "the hand taps the slot";
    screenshot("lesson_i3_inventory_slot.png");
}

TEST_F(FeatureLessonScreensTest, TheExperienceLessonMergesTwoStarsThenCollectsTheBiggerOne) {
    // The world and the factory are set before openBoard, so the runner of this board gets its
    // BoardTutorialsLogic and finds the quiet world.
    BoardTutorialWorld::install(&world_);
    MergeGameRunner::setTutorialsLogicFactory(
        [](MergeGameRunner& runner) { return std::make_unique<BoardTutorialsLogic>(runner); });
    TutorialManager& tutorials = TutorialManager::Instance();
    // These lessons are recorded as finished so that none of them runs on this board in place of
    // the experience lesson.
    for (TutorialProgress* done : {&tutorials.howToMerge, &tutorials.generatorsUsage, &tutorials.secondBoardTask,
                                   &tutorials.thirdTask, &tutorials.secondGeneratorUsage}) {
        done->markAsFinished();
    }
    MergeTable table(7, 9);
    // Two stars of the same level make the pair that the lesson needs; canStartTutorial is
    // asserted on exactly this board.
    table.getCell({2, 3})->content = item("xp-item", 1);
    table.getCell({4, 3})->content = item("xp-item", 1);
    table.inventoryCapacity = 3;
    ASSERT_TRUE(openBoard(table));
    TutorialProgress& progress = TutorialManager::Instance().mergeExperience;
    ASSERT_TRUE(MergeTutorial_Experience::canStartTutorial(*scene->gameRunner()));
    auto lesson = MergeTutorial_Experience::startTutorial(*scene->gameRunner(), progress);
    loop.step(2);
    ASSERT_EQ(shownText(), "Merge experience stars to create larger ones.");
    screenshot("lesson_e1_merge_stars.png");

    mechanics().triggerDrop({2, 3}, {4, 3});
    loop.step(30);
    ASSERT_EQ(shownText(), "Tap twice to collect experience.");
    screenshot("lesson_e2_collect_star.png");
    // The merge is saved as progress 1, but the lesson goes on until the bigger star is collected.
    EXPECT_EQ(progress.progressId, 1);
    EXPECT_FALSE(lesson->ended());
    // The star is never collected here, so the lesson is ended by hand before the fixture takes
    // the board down.
    lesson->skip();
}

// The shop lesson's board half over the seeded board, with the game's store behind the shop button.
class ShopLessonScreensTest : public FeatureLessonScreensTest {
protected:
    // The base constructor has already run, so the engine's scene list is ready. The store's scene
    // has to be registered before the shop button can open it.
    ShopLessonScreensTest() {
        GameStorePopUp::registerScene(loop.engine.scenes());
        GameStoreRoute::install();
    }
    // The purchase screens are global, so they go back to a default value for the next test.
    ~ShopLessonScreensTest() override { PurchaseScreens::current() = PurchaseScreens(); }

    static TutorialProgress& shop() { return TutorialManager::Instance().shop; }
};

TEST_F(ShopLessonScreensTest, TheShopButtonLessonOpensTheStoreAndEndsWhenTheStoreShowsNoSale) {
    ASSERT_TRUE(openBoard(board()));
    // Built without a Store argument, the lesson runs its board half, which points at the shop
    // button.
    auto lesson = std::make_shared<MergeTutorial_Shop>(*scene->gameRunner(), shop());
    lesson->start();
    loop.step(2);
    ASSERT_EQ(shownText(), "Click the Shop to get free coins, items and other offers");
    GGButton& shopButton = *scene->topPanel->shopButton;
    EXPECT_LT(pointerDistanceTo(shopButton.gameObject()), 260.0f);
    const Tutorial& overlay = *shown();
    // A greater y is higher on the screen, so the arrow's smaller y puts it below the button.
    EXPECT_LT(overlay.tutorialArrow->transform().position().y, shopButton.transform().position().y)
        << "under the top panel's button, on the screen";
    EXPECT_EQ(shop().progressId, 1);
    screenshot("lesson_p1_shop_button.png");

    shopButton.onClick();
    GameStorePopUp* store = nullptr;
    // The lambda stores the newest store pop-up in the outer variable while it tests it, so store
    // is set once the wait succeeds. The null check comes first because the pop-up may not exist
    // yet.
    ASSERT_TRUE(loop.stepUntil([&] { return (store = lastOpened<GameStorePopUp>()) && store->canAcceptClicks(); }));
    EXPECT_TRUE(store->renderedItems().empty()) << "a level-1 player's store has no flash sale";
    EXPECT_EQ(shown(), nullptr) << "the board's overlay went with the press";
    // The overlay is gone but the record is still active: the lesson waits for the store to take
    // over, and ends only when that wait runs out.
    EXPECT_TRUE(shop().isActive());
    // Turns the wait into steps at 60 a second and adds 30 to get past the limit; a wait of 2
    // seconds would make 150 steps.
    loop.step(static_cast<int>(MergeTutorial_Shop::kStoreOpenSeconds * 60.0) + 30);
    EXPECT_TRUE(shop().isFinished()) << "a store without its half ends the lesson";
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
    EXPECT_TRUE(lesson->finished());
}

// The store half in an open store, its refresh button standing in for the free item's.
class ShopStoreHalfTest : public ShopLessonScreensTest {
protected:
    // Failures are reported as null because a fatal assertion can only be used in a function
    // returning void. Each test asserts the result.
    GameStorePopUp* openStore() {
        if (!openBoard(board())) return nullptr;
        // Puts the record in the state the board half leaves behind, started and at progress 1,
        // without playing that half.
        shop().markAsStarted();
        shop().progressId = 1;
        scene->topPanel->shopButton->onClick();
        GameStorePopUp* store = nullptr;
        if (!loop.stepUntil([&] { return (store = lastOpened<GameStorePopUp>()) && store->canAcceptClicks(); }))
            return nullptr;
        return store;
    }
    std::shared_ptr<MergeTutorial_Shop> startStoreHalf(GameStorePopUp& store, CallbackVoid ended) {
        // The Store argument selects the lesson's second half. It carries the pop-up, the button
        // to press, an offset and the end callback, which is moved in. The lesson keeps a pointer
        // to the store, so the store has to outlive its use there.
        auto lesson = std::make_shared<MergeTutorial_Shop>(
            *scene->gameRunner(), shop(),
            MergeTutorial_Shop::Store{&store, store.refreshSale.get(), engine::Vector3(0.0f, 100.0f, 0.0f),
                                      std::move(ended)});
        lesson->start();
        loop.step(2);
        return lesson;
    }
};

TEST_F(ShopStoreHalfTest, TheFreeItemEndsTheLessonOnceAndCallsTheStoresEndCallback) {
    GameStorePopUp* store = openStore();
    ASSERT_TRUE(store);
    int ended = 0;
    auto lesson = startStoreHalf(*store, [&ended] { ++ended; });
    ASSERT_TRUE(lesson->popUpOverlay());
    EXPECT_EQ(shop().progressId, 2);
    EXPECT_FALSE(lesson->finished());

    store->refreshSale->onClick();
    EXPECT_TRUE(lesson->finished());
    EXPECT_TRUE(shop().isFinished());
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
    EXPECT_EQ(lesson->popUpOverlay(), nullptr);
    // The button still works after the lesson, so a second click shows that the lesson no longer
    // listens: ended stays at 1.
    store->refreshSale->onClick();
    EXPECT_EQ(ended, 1) << "the callback runs once";
}

TEST_F(ShopStoreHalfTest, AStoreClosedWithoutTheFreeItemEndsTheLesson) {
    GameStorePopUp* store = openStore();
    ASSERT_TRUE(store);
    int ended = 0;
    auto lesson = startStoreHalf(*store, [&ended] { ++ended; });
    ASSERT_FALSE(lesson->finished());

    store->closeSelf();
    // Closing takes some steps, so the test waits for the lesson to notice it instead of checking
    // at once.
    ASSERT_TRUE(loop.stepUntil([&] { return lesson->finished(); }));
    EXPECT_TRUE(shop().isFinished());
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
    EXPECT_EQ(ended, 0) << "only the free item calls the store back";
}

}  // namespace
}  // namespace bw
