/*
 * Opens the running board scene and checks which renderers a cell's content receives, how they are
 * nested, tinted and scaled, and how the scene reacts to events from outside. Contents get there
 * in two ways: with the table the scene is opened on, or placed on a cell afterwards and drawn at
 * once. The fixture replaces the process-wide scene links before a test opens its board and puts
 * the old ones back at the end. Through those links it records opened scenes and supplies the
 * subject that announces an event whose time is up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board_scene/rendering/cloud_lock.h"
#include "board_scene/rendering/cloud_renderer.h"
#include "board_scene/rendering/simple_items_renderer.h"
#include "board_scene/scene/cell_content_view.h"
#include "board_scene/scene/live_board_scene.h"
#include "board_scene/scene/merge_level_scene_links.h"
#include "board_scene/scene/table_content_view.h"
#include "core/subjects/subject.h"
#include "platform/engine/game_object.h"

namespace bw {
namespace {

// A blocked item is greyed but opaque, while one in a bubble keeps its colours and is drawn at 180
// / 255, about 71 % opacity.
const render::Color kBlockedTint = render::Color::fromBytes(180, 180, 180, 255);
const render::Color kUnderBubbleTint = render::Color::fromBytes(255, 255, 255, 180);

// A board event that counts the routes started for it.
class CountingEvent : public IMergeGameEvent {
public:
    // The callback runs at once, so whoever started the route sees it finish within the same call.
    // An empty callback is accepted.
    void startEventRoute(MergeRoutePlacement placement, CallbackVoid callback) override {
        placements.push_back(placement);
        if (callback) callback();
    }
    void showEventHowToPlay(CallbackVoid onClose) override {
        if (onClose) onClose();
    }
    std::vector<MergeRoutePlacement> placements;
};

// The running board scene's content renderers, drawn with the board's own rules, and the scene's links.
class BoardSceneContentsTest : public test::LiveBoardScene {
protected:
    // The links are copied before they are changed, and they are changed in the constructor
    // because the scene opened later in the test body must already find them. Both lambdas capture
    // this fixture, so they must not outlive it.
    BoardSceneContentsTest() {
        MergeLevelSceneLinks& links = MergeLevelSceneLinks::current();
        savedLinks_ = links;
        links.logOpenScene = [this](const std::string& name) { openedScenes.push_back(name); };
        links.eventTimeUp = [this]() -> ISubject<IMergeGameEventPtr>* { return &timeUp; };
    }
    // Without this the shared links would keep lambdas that point to a destroyed fixture, and the
    // next scene opened in this process would call them.
    ~BoardSceneContentsTest() override { MergeLevelSceneLinks::current() = savedLinks_; }

    static MergeCellContentPtr layered(std::string_view group, std::int32_t level, BlockingLayerType layer) {
        MergeCellContentPtr content = item(group, level);
        content->blockingLayers = layer;
        return content;
    }
    TableContentView& contents() const { return *scene->mergeAnimation->tableContentView(); }
    MergeCell& cellAt(Point at) const { return *scene->gameRunner()->currentTable().getCell(at); }
    // Null for an empty cell. The cast is unchecked and relies on the scene's content renderers
    // being CellContentView objects.
    CellContentView* viewAt(Point at) const {
        const MergeCellContentPtr& content = cellAt(at).content;
        return content ? static_cast<CellContentView*>(contents().getContentRenderer(*content)) : nullptr;
    }
    // Null when the view has no item renderer or one of another kind; the dynamic cast covers
    // both.
    static const SimpleItemWidget* itemWidget(const CellContentView& view) {
        const auto* renderer = dynamic_cast<const SimpleItemsRenderer*>(view.itemRenderer());
        return renderer ? renderer->itemWidget() : nullptr;
    }
    // Falls back to white, the same value an untinted sprite has, when there is no item sprite to
    // read.
    static render::Color itemTint(const CellContentView& view) {
        const SimpleItemWidget* widget = itemWidget(view);
        return widget && widget->sprite ? widget->sprite->color() : render::Color::white();
    }
    // Puts the content on the running board's cell and draws it as the board logic does.
    CellContentView& draw(Point at, MergeCellContentPtr content) {
        MergeCell& cell = cellAt(at);
        cell.content = std::move(content);
        return static_cast<CellContentView&>(contents().createCellContentRenderer(cell, at));
    }

    Subject<IMergeGameEventPtr> timeUp;
    std::vector<std::string> openedScenes;

private:
    MergeLevelSceneLinks savedLinks_;
};

TEST_F(BoardSceneContentsTest, AWebbedProducerGetsItsItemTheEnergySignAndTheWebInThatOrderGreyedAndUnmarked) {
    MergeTable board(7, 9);
    // The content is placed before the board opens, so the scene's own start-up creates the
    // renderers and this test only looks them up.
    board.getCell({3, 3})->content = layered("toolbox-creator", 3, BlockingLayerType::BlockedVisible);
    ASSERT_TRUE(openBoard(board));
    CellContentView* view = viewAt({3, 3});
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->energyOverlayRenderer(), nullptr) << "an energy producer shows the energy sign";
    ASSERT_NE(view->blockedWebRenderer(), nullptr);
    EXPECT_EQ(view->bubbleRenderer(), nullptr);
    EXPECT_EQ(view->taskItemOverlayRenderer(), nullptr) << "a blocked content never carries the task mark";

    const CellContentWidget& widget = *view->widget();
    engine::GameObject& content = widget.contentNode->gameObject();
    // Checked with ASSERT because the next lines read children 0 and 1 directly. Their order is
    // the order in which the renderers were attached.
    ASSERT_GE(content.childCount(), 2u);
    ASSERT_NE(itemWidget(*view), nullptr);
    EXPECT_EQ(content.child(0), &itemWidget(*view)->gameObject()) << "the item first";
    EXPECT_EQ(content.child(1), &view->energyOverlayRenderer()->itemWidget()->gameObject()) << "then the energy";
    EXPECT_EQ(view->blockedWebRenderer()->itemWidget()->gameObject().parent(), &widget.rootNode->gameObject())
        << "the web hangs on the root";
    EXPECT_EQ(itemTint(*view), kBlockedTint);
    // A web leaves the content at full size; a bubble shrinks it to 0.9.
    EXPECT_FLOAT_EQ(widget.contentTweenNode->getScale().x, 1.0f);
}

TEST_F(BoardSceneContentsTest, AnItemUnderALockedCloudIsWebbedWithoutABlockingLayerOfItsOwn) {
    ASSERT_TRUE(openBoard(MergeTable(7, 9)));
    const Point under(0, 0);
    // Guards the premise: if the corner were not under a locked cloud, the web expected below
    // would say nothing about clouds.
    ASSERT_TRUE(scene->gameRunner()->mergeTableController().ignoredPoints().contains(under))
        << "a new player's main board has a locked cloud in its corner";
    CellContentView& view = draw(under, item("tool", 2));
    EXPECT_NE(view.blockedWebRenderer(), nullptr);
    EXPECT_EQ(view.bubbleRenderer(), nullptr);
    EXPECT_EQ(itemTint(view), kBlockedTint);

    // The counterpart: the same group and level with no blocking layer either, so the position is
    // the one thing that differs.
    CellContentView& open = draw({3, 3}, item("tool", 2));
    EXPECT_EQ(open.blockedWebRenderer(), nullptr) << "outside the clouds the same item is free";
    EXPECT_EQ(itemTint(open), render::Color::white());
}

TEST_F(BoardSceneContentsTest, BubblesAndVideoBubblesLookTheSame) {
    ASSERT_TRUE(openBoard(MergeTable(7, 9)));
    // Rows 2 to 4 lie outside the main board's clouds.
    std::vector<CellContentView*> bubbles{&draw({1, 2}, layered("tool", 2, BlockingLayerType::Bubble)),
                                          &draw({5, 2}, layered("tool", 2, BlockingLayerType::VideoBubble))};
    for (CellContentView* view : bubbles) {
        ASSERT_NE(view->bubbleRenderer(), nullptr);
        EXPECT_EQ(view->blockedWebRenderer(), nullptr);
        const BubbleWidget& bubble = *view->bubbleRenderer()->itemWidget();
        EXPECT_FALSE(bubble.videoIcon->gameObject().activeSelf()) << "no video icon on the board";
        EXPECT_EQ(bubble.tween->runningCount(), 1u) << "the bubble pulses";
        EXPECT_FLOAT_EQ(view->widget()->contentTweenNode->getScale().x, 0.9f);
        EXPECT_EQ(itemTint(*view), kUnderBubbleTint);
    }
}

TEST_F(BoardSceneContentsTest, ATapOnALockedCloudsLockShowsItsToast) {
    ASSERT_TRUE(openBoard(MergeTable(7, 9)));
    const std::vector<BoardCloudRenderer*> clouds = contents().getCloudRenderers();
    ASSERT_FALSE(clouds.empty());
    CloudLock& lock = *clouds.front()->widget()->lockViewer.get();
    // The tap is meant for a lock that cannot be opened yet, so the test stops here if the lock is
    // active.
    ASSERT_FALSE(lock.lockActive()) << "a new player's clouds need a higher level";
    // Notifies the button's subject directly, without an input event, then steps a few frames for
    // the toast to appear.
    lock.button->onClick().notify();
    loop.step(3);
    EXPECT_EQ(lastToast(), std::string(CloudLock::kNeedMoreExperience));
}

TEST_F(BoardSceneContentsTest, TheSceneReportsItsOpeningAndRunsTheRouteOfAnEventWhoseTimeIsUp) {
    ASSERT_TRUE(openBoard(MergeTable(7, 9)));
    // Comparing the whole list also proves that the opening is reported exactly once.
    EXPECT_EQ(openedScenes, std::vector<std::string>{MergeLevelScene::kAnalyticsSceneName});

    const auto event = std::make_shared<CountingEvent>();
    timeUp.emit(event);
    EXPECT_EQ(event->placements, std::vector<MergeRoutePlacement>{MergeRoutePlacement::OnTimeUp});

    // The subject belongs to the fixture and outlives the scene, so the second emit still reaches
    // whatever is subscribed. A count that stays at 1 shows that the scene dropped its
    // subscription; a handler left behind would run on a destroyed object.
    engine::destroy(&scene->gameObject());
    loop.step(2);
    timeUp.emit(event);
    EXPECT_EQ(event->placements.size(), 1u) << "the subscription ends with the scene";
}

}  // namespace
}  // namespace bw
