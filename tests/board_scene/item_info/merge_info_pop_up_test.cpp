/*
 * Runs the item info pop-up in a live board scene, from the info button or a started route to the
 * close. The fixture opens a board, starts MergeInfoPopUpRoute and steps the loop until the
 * route's last pop-up shows the expected item and accepts clicks. The tests then read the blocks
 * and widgets and count the continuations, which must each run once when the route ends. A route
 * outlives the replacement of its pop-up, but ends on a close, a hide or a scene switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_scene/item_info/merge_info_pop_up.h"
#include "board_scene/item_info/merge_info_pop_up_route.h"
#include "board_scene/scene/live_board_scene.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/board/game/merge_game_services.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/ui_root.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/popups/pop_up_background.h"

namespace bw {
namespace {

// Has nothing of its own; it is a second scene type, so that switchScene can leave the board.
class OtherScene : public GameScene {};

// Records the info pop-up openings the route reports; discoveries go on as without installed services.
class InfoOpenings final : public IMergeGameServices {
public:
    // The services are one global slot: construction takes it and destruction sets it to null,
    // without putting back an earlier holder. Only one such object should live at a time.
    InfoOpenings() { MergeGameServices::install(this); }
    ~InfoOpenings() override { MergeGameServices::install(nullptr); }
    // The global slot holds this object's address, and the destructor of a copy would clear it
    // while the original is still in use.
    InfoOpenings(const InfoOpenings&) = delete;
    InfoOpenings& operator=(const InfoOpenings&) = delete;

    bool useEnergy(std::int32_t, const std::optional<InGameEventInfo>&) override { return true; }
    void startNotEnoughEnergyRoute(const std::optional<InGameEventInfo>&) override {}
    void addKnownItems(const std::vector<MergeItemPtr>& items) override {
        DiscoveriesManager::Instance().addKnownItems(items);
    }
    void startMergeInfoPopUpRoute(const MergeItemPtr&, const std::optional<InGameEventInfo>&) override {}
    void reloadGame() override {}
    void logMergeItem(const MergeItem&, const std::optional<InGameEventInfo>&) override {}
    void logProduceItem(const MergeItem&) override {}
    // An opening reads "tool:2" without an event and "tool:3 in travel-1" with one, so a single
    // string checks both the item and the event.
    void logOpenItemInfo(const MergeItem& item, const std::optional<InGameEventInfo>& currentEvent) override {
        openings.push_back(item.serializeId() + (currentEvent ? " in " + currentEvent->id : ""));
    }
    IScenePrizeDestinations* activeScenePrizeDestinations() override { return nullptr; }

    std::vector<std::string> openings;
};

// The item info pop-up and its route over the board scene.
class MergeInfoPopUpTest : public test::LiveBoardScene {
protected:
    MergeInfoPopUpTest() {
        // The name must be the one switchScene loads. The UI root gives pop-ups a place in this
        // scene too, as one test opens the pop-up after the switch.
        loop.engine.scenes().registerScene("Other", [](engine::GameObject& root) {
            ui::addUiRoot(root);
            root.addComponent<OtherScene>();
        });
    }

    // A single tool:2 lies on the board, which makes it known while the top tool and the producers
    // stay unknown.
    bool open() {
        MergeTable board(7, 9);
        board.getCell({2, 3})->content = item("tool", 2);
        return openBoard(board);
    }
    // waitShown compares pointers, so a test keeps the pointer it gets here and uses it for both
    // the start and the wait.
    static MergeItemPtr catalogued(std::string_view group, std::int32_t level) {
        return MergeItemsCatalogue::current().getItem(group, level);
    }
    // Starts the route for the item with a continuation that counts its calls.
    void start(const MergeItemPtr& shown) {
        MergeInfoPopUpRoute::startRoute(shown, std::nullopt, [this] { ++continuations; });
    }
    // The route's pop-up once it shows the item and takes clicks; none when it does not come.
    MergeInfoPopUp* waitShown(const MergeItemPtr& shown) {
        // Looks up the route and its pop-up anew at each step, because either may be replaced or
        // gone by then and a kept pointer would be stale.
        const auto current = [&]() -> MergeInfoPopUp* {
            MergeInfoPopUpRoute* route = MergeInfoPopUpRoute::activeRoute();
            MergeInfoPopUp* popUp = route != nullptr ? route->lastPopUp() : nullptr;
            return popUp != nullptr && popUp->curItem == shown && popUp->canAcceptClicks() ? popUp : nullptr;
        };
        loop.stepUntil([&] { return current() != nullptr; }, std::chrono::seconds(5));
        // Asks once more instead of trusting the loop, so running out of the five seconds gives
        // null.
        return current();
    }
    // A block that does not exist counts as not shown, the same as an inactive one.
    static bool shownBlock(const MergeInfoPopUp& popUp, MergeInfoBlockType type) {
        MergeInfoBlock* block = popUp.block(type);
        return block != nullptr && block->gameObject().activeSelf();
    }
    // Reads the block without a null check, so a test asserts shownBlock first.
    static std::vector<std::string> items(const MergeInfoPopUp& popUp, MergeInfoBlockType type) {
        std::vector<std::string> ids;
        for (const engine::Ref<MergeItemInfoWidget>& widget : popUp.block(type)->widgets()) {
            ids.push_back(widget->item()->serializeId());
        }
        return ids;
    }
    // Parts are found by the name of their game object; one that is not there counts as not shown.
    static bool shownPart(const MergeItemInfoWidget& widget, const char* name) {
        engine::GameObject* part = widget.gameObject().find(name);
        return part != nullptr && part->activeSelf();
    }
    void switchScene() {
        LoadingTaskRunner runner("Test.Other",
                                 GameScene::getOpenSceneLoadingTask<OtherScene>("Other", nullptr, nullptr));
        async::Task<> task = runner.execute();
        // The runner and the task are locals, so the loading has to complete before this function
        // returns. The extra steps let the new scene settle.
        loop.stepUntil([&] { return task.isCompleted(); });
        loop.step(5);
    }

    int continuations = 0;
};

TEST_F(MergeInfoPopUpTest, ThePanelsInfoButtonShowsTheChainOfTheSelectedToolAndItsProducersAsSilhouettes) {
    ASSERT_TRUE(open());
    MergeInfoPanelView& panel = *scene->mergeAnimation->mergeInfoPanel;
    EXPECT_FALSE(panel.infoButton->gameObject().activeSelf()) << "the idle panel has no info button";
    const MergeItemPtr pliers = catalogued("tool", 2);
    // The content shares the pointer of pliers, so the pop-up opened by the button can be matched
    // by waitShown.
    MergeCellContent selected(pliers);
    panel.updateAvailableActions(selected, MergeItemInfo{.hasLevel = true});
    ASSERT_TRUE(panel.infoButton->gameObject().activeSelf());
    panel.infoButton->button->onClick();
    MergeInfoPopUp* popUp = waitShown(pliers);
    ASSERT_NE(popUp, nullptr);

    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), pliers->displayName);
    ASSERT_TRUE(shownBlock(*popUp, MergeInfoBlockType::ThisElement));
    EXPECT_EQ(popUp->block(MergeInfoBlockType::ThisElement)->titleLabel->text(), "Tools");
    const auto& chain = popUp->block(MergeInfoBlockType::ThisElement)->widgets();
    ASSERT_EQ(chain.size(), 12u);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // The labels count from 1 while levels count from 0, so the selected tool:2 is the widget
        // at index 2 and reads "3".
        EXPECT_EQ(chain[i]->labelNumber->text(), std::to_string(i + 1));
        // Rows hold five items: the arrow is missing at the row ends, 4 and 9, and at the top of
        // the chain, 11.
        EXPECT_EQ(shownPart(*chain[i], "NextArrow"), i != 4 && i != 9 && i != 11) << "item " << i + 1;
        EXPECT_EQ(shownPart(*chain[i], "ActiveFrame"), i == 2);
        EXPECT_FALSE(shownPart(*chain[i], "InfoButton"));
    }
    EXPECT_TRUE(shownPart(*chain[2], "Icon")) << "the board's item is known";
    // White leaves the picture in its own colours, unlike the silhouette tint of the producers
    // below.
    EXPECT_EQ(chain[2]->iconSprite->color(), render::Color::white());
    EXPECT_FALSE(shownPart(*chain[11], "Icon")) << "the unknown top level has no picture";
    EXPECT_TRUE(shownPart(*chain[11], "UnknownTile"));

    ASSERT_TRUE(shownBlock(*popUp, MergeInfoBlockType::CreatedFrom));
    EXPECT_EQ(popUp->block(MergeInfoBlockType::CreatedFrom)->titleLabel->text(), "Created from");
    // The producers are not discovered, yet they keep their picture, tinted, and their info
    // button. An unknown item in the chain or among the products loses its picture instead.
    for (const engine::Ref<MergeItemInfoWidget>& producer : popUp->block(MergeInfoBlockType::CreatedFrom)->widgets()) {
        EXPECT_TRUE(shownPart(*producer, "Icon")) << producer->item()->serializeId();
        EXPECT_EQ(producer->iconSprite->color(), MergeItemInfoWidget::kSilhouette);
        EXPECT_TRUE(shownPart(*producer, "InfoButton"));
        EXPECT_EQ(producer->labelNumber->text(), "");
    }
    EXPECT_FALSE(shownBlock(*popUp, MergeInfoBlockType::ProduceBlock)) << "tools produce nothing";

    panel.setDescriptionHowToPlay();
    EXPECT_FALSE(panel.infoButton->gameObject().activeSelf());
}

TEST_F(MergeInfoPopUpTest, EveryOpeningIsReportedWithTheEventOfItsStart) {
    ASSERT_TRUE(open());
    // Installed only once the board is open, and removed at the end of the test body, before the
    // fixture is torn down.
    InfoOpenings analytics;
    MergeInfoPanelView& panel = *scene->mergeAnimation->mergeInfoPanel;
    const MergeItemPtr pliers = catalogued("tool", 2);
    MergeCellContent selected(pliers);
    panel.updateAvailableActions(selected, MergeItemInfo{.hasLevel = true});
    panel.infoButton->button->onClick();
    ASSERT_NE(waitShown(pliers), nullptr);
    const MergeItemPtr hammer = catalogued("tool", 3);
    // Starts while the first pop-up is still open, with an event and without a continuation. The
    // wait ends only when the route's pop-up has changed to the hammer.
    MergeInfoPopUpRoute::startRoute(hammer, InGameEventInfo{"travel-1", "Travel"}, nullptr);
    ASSERT_NE(waitShown(hammer), nullptr);
    EXPECT_EQ(analytics.openings, (std::vector<std::string>{"tool:2", "tool:3 in travel-1"}))
        << "an info button passes no event, the board's info action its board's";
}

TEST_F(MergeInfoPopUpTest, AProducersPopUpShowsAnUnknownProductWithoutItsPictureUntilItIsKnown) {
    ASSERT_TRUE(open());
    const MergeItemPtr shop = catalogued("toy-creator", 3);
    const MergeItemPtr pile = catalogued("toy-pile", 0);
    // The first pass means something only if the pile starts out undiscovered.
    ASSERT_EQ(DiscoveriesManager::Instance().getKnownState(*pile), KnownItemState::NotKnown);
    // The unknown pass has to come first, because the discovery made for the second pass stays.
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "known" : "unknown");
        if (known) DiscoveriesManager::Instance().addKnownItems({pile});
        start(shop);
        MergeInfoPopUp* popUp = waitShown(shop);
        ASSERT_NE(popUp, nullptr);
        ASSERT_TRUE(shownBlock(*popUp, MergeInfoBlockType::ProduceBlock));
        EXPECT_EQ(popUp->block(MergeInfoBlockType::ProduceBlock)->titleLabel->text(), "Produces");
        ASSERT_EQ(items(*popUp, MergeInfoBlockType::ProduceBlock), (std::vector<std::string>{"toy-pile:0"}));
        const MergeItemInfoWidget& product = *popUp->block(MergeInfoBlockType::ProduceBlock)->widgets().front();
        // The widget is there in both passes; only the picture, the info button and the unknown
        // tile change with the discovery.
        EXPECT_EQ(shownPart(product, "Icon"), known);
        EXPECT_EQ(shownPart(product, "InfoButton"), known);
        EXPECT_FALSE(shownPart(product, "CreatorMark")) << "the first toy pile produces nothing";
        EXPECT_EQ(shownPart(product, "UnknownTile"), !known);
        popUp->hideInitiated();
        // Gives the close time to finish, so that the second pass starts from a closed pop-up.
        loop.step(30);
    }
}

TEST_F(MergeInfoPopUpTest, AnInfoButtonInsideThePopUpReplacesItAndTheRouteEndsOnceAtTheClose) {
    ASSERT_TRUE(open());
    const MergeItemPtr pliers = catalogued("tool", 2);
    start(pliers);
    MergeInfoPopUp* first = waitShown(pliers);
    ASSERT_NE(first, nullptr);
    MergeInfoBlock* producers = first->block(MergeInfoBlockType::CreatedFrom);
    ASSERT_FALSE(producers->widgets().empty());
    const engine::Ref<MergeItemInfoWidget> producer = producers->widgets().front();
    // Taken before the click, since the click replaces the pop-up these widgets belong to.
    const MergeItemPtr next = producer->item();
    // Kept to compare by address after the click: the replacement must go through the same route
    // object and not through a new one.
    MergeInfoPopUpRoute* route = MergeInfoPopUpRoute::activeRoute();
    producer->infoButton->button->onClick();
    MergeInfoPopUp* second = waitShown(next);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(MergeInfoPopUpRoute::activeRoute(), route) << "one route keeps the pop-up single";
    EXPECT_EQ(route->lastPopUp(), second);
    EXPECT_EQ(lastOpened<MergeInfoPopUp>(), second);
    EXPECT_EQ(continuations, 0) << "a replaced pop-up does not end the route";

    second->hideInitiated();
    loop.step(30);
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(MergeInfoPopUpRoute::activeRoute(), nullptr);
}

TEST_F(MergeInfoPopUpTest, TwoStartsInOneFrameShowOnePopUpAndCallBothContinuationsOnce) {
    ASSERT_TRUE(open());
    const MergeItemPtr pliers = catalogued("tool", 2);
    // No step lies between the two starts, so the first open is still pending when the second
    // arrives. The first item wins, and the second start leaves only its continuation.
    start(pliers);
    start(catalogued("tool", 3));
    MergeInfoPopUp* popUp = waitShown(pliers);
    ASSERT_NE(popUp, nullptr) << "the second open was dropped while the first was pending";
    // Leaves time for the dropped open to do harm, were it to end the route or call a continuation
    // early.
    loop.step(10);
    EXPECT_NE(MergeInfoPopUpRoute::activeRoute(), nullptr) << "a dropped open does not end a route that shows";
    EXPECT_EQ(continuations, 0);
    popUp->hideInitiated();
    loop.step(30);
    EXPECT_EQ(continuations, 2);
    EXPECT_EQ(MergeInfoPopUpRoute::activeRoute(), nullptr);
}

TEST_F(MergeInfoPopUpTest, ASceneSwitchEndsTheRouteOfAShownPopUpWithItsContinuationOnce) {
    ASSERT_TRUE(open());
    const MergeItemPtr pliers = catalogued("tool", 2);
    start(pliers);
    ASSERT_NE(waitShown(pliers), nullptr);
    // The pop-up goes away with its scene here, without any call to close it.
    switchScene();
    loop.step(30);
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(MergeInfoPopUpRoute::activeRoute(), nullptr);

    start(pliers);
    EXPECT_NE(MergeInfoPopUpRoute::activeRoute(), nullptr) << "a new start makes a new route";
    MergeInfoPopUp* again = waitShown(pliers);
    ASSERT_NE(again, nullptr);
    // Calls hide directly, while the other tests close through hideInitiated; the route must end
    // on both paths.
    again->hide();
    loop.step(30);
    EXPECT_EQ(continuations, 2) << "a pop-up hidden without the player's close also ends its route";
    EXPECT_EQ(MergeInfoPopUpRoute::activeRoute(), nullptr);
}

TEST_F(MergeInfoPopUpTest, ASceneSwitchMidOpenEndsTheRouteWithItsContinuationOnce) {
    ASSERT_TRUE(open());
    // No step is made before the switch, so the scene changes while the pop-up is still opening
    // and there has been nothing to close.
    start(catalogued("tool", 2));
    switchScene();
    // Steps well past the switch, so that a late second call of the continuation would show in the
    // count.
    loop.step(60);
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(MergeInfoPopUpRoute::activeRoute(), nullptr);
}

}  // namespace
}  // namespace bw
