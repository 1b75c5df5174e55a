/*
 * Exercises the widgets that draw an item and its overlays, the clouds over locked areas and the
 * table sprite. A test builds a renderer through the shared fixture, drives it with depths, tints,
 * animations or state changes, advances engine time, and then reads the widgets it made. The fake
 * rendering API supplies board size, pictures and tweens, and records sounds and messages.
 * Animation results depend on stepping: a value read before the time has advanced is still the
 * earlier one.
 */
#include <gtest/gtest.h>

#include "board_scene/rendering/board_widgets_fixture.h"
#include "board_scene/rendering/closed_chest_overlay.h"
#include "board_scene/rendering/cloud_renderer.h"
#include "board_scene/rendering/energy_overlay.h"
#include "board_scene/rendering/simple_items_renderer.h"
#include "board_scene/rendering/task_item_overlay.h"
#include "board_scene/rendering/time_constraint_overlay.h"
#include "board_scene/rendering/web_and_bubble_overlays.h"
#include "core/time/backend_time_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object_templates.h"
#include "screens/shared/table_sprite.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class ItemWidgetsTest : public test::EngineFixture {
protected:
    // Cells of 100 pixels on a board 7 wide and 9 high: the item width of 110 and the depths
    // expected below follow from these numbers.
    ItemWidgetsTest()
        : zone_(engine::GameObject::create("Items")),
          content_(engine::GameObject::create("Content", zone_)),
          api_(100, 7, 9, *zone_) {}

    // Hands over the API and the item before building the widget under the content node. Overlays
    // that need no item are rendered with the null default. The caller has to keep the returned
    // renderer for as long as it drives the widget.
    template <typename Renderer>
    std::unique_ptr<Renderer> rendered(MergeItemPtr item = nullptr) {
        auto renderer = std::make_unique<Renderer>();
        renderer->init(api_, std::move(item));
        renderer->renderSelf(host_, *content_);
        return renderer;
    }

    // The order of declaration matters, since members are initialised in it: the content node is
    // parented to the zone, and the API takes a reference to the zone.
    engine::GameObject* zone_;
    engine::GameObject* content_;
    test::FakeRenderingApi api_;
    test::TemplateHost host_;
};

TEST_F(ItemWidgetsTest, TheItemWidgetIsSizedNamedPicturedAndPlacedInDepth) {
    api_.pictures.itemGroups["toy"].levelSprites = {"items/toy/0", "items/toy/1"};
    auto renderer = rendered<SimpleItemsRenderer>(test::testItem("toy", 1));
    SimpleItemWidget* widget = renderer->itemWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->gameObject().name(), "SimpleItemWidget-toy-1");
    EXPECT_EQ(widget->sprite->spriteName(), "items/toy/1");
    EXPECT_EQ(widget->sprite->width(), 110);
    EXPECT_FALSE(widget->shineAnimation->enabled());
    // The depth is 300 for the layer plus 10 for each row counted from the top: (9 - 0) x 10 + 300
    // = 390. The column plays no part.
    renderer->setDepth(ZDepth::ItemsNormal, Point(2, 0));
    EXPECT_EQ(widget->sprite->depth(), 390);
}

TEST_F(ItemWidgetsTest, TintsColourThePicture) {
    auto renderer = rendered<SimpleItemsRenderer>(test::testItem("toy", 0));
    ui::Sprite& sprite = *renderer->itemWidget()->sprite;
    // A blocked item is darkened and stays opaque, while one under a bubble keeps its colours and
    // becomes translucent. White multiplies to no change, so the last step brings the plain
    // picture back.
    renderer->setTint(MergeItemTint::BlockedItem);
    EXPECT_EQ(render::Rgba8::from(sprite.color()), (render::Rgba8{180, 180, 180, 255}));
    renderer->setTint(MergeItemTint::UnderBubble);
    EXPECT_EQ(render::Rgba8::from(sprite.color()), (render::Rgba8{255, 255, 255, 180}));
    renderer->setTint(MergeItemTint::None);
    EXPECT_EQ(sprite.color(), render::Color::white());
}

TEST_F(ItemWidgetsTest, ShowCanMergeTwiceLoopsOnceAndHideWithoutALoopDoesNothing) {
    auto renderer = rendered<SimpleItemsRenderer>(test::testItem("toy", 0));
    SimpleItemWidget& widget = *renderer->itemWidget();
    renderer->playAnimation(0.0f, MergeItemAnimationType::HideCanMerge);
    EXPECT_FALSE(widget.shineAnimation->enabled());

    renderer->playAnimation(0.0f, MergeItemAnimationType::ShowCanMerge);
    step(8);
    // No time passes between this reading and the second request, so an equal frame number means
    // the running loop was left alone. A restart would go back to the beginning.
    const int frame = widget.shineAnimation->frame();
    EXPECT_GT(frame, 0);
    renderer->playAnimation(0.0f, MergeItemAnimationType::ShowCanMerge);
    EXPECT_EQ(widget.shineAnimation->frame(), frame);
    EXPECT_EQ(widget.shineDepth(), 50);
    // Three seconds later the shine is still playing, which shows that it loops until it is told
    // to hide.
    stepSeconds(3.0);
    EXPECT_TRUE(widget.shineAnimation->isPlaying());

    renderer->playAnimation(0.0f, MergeItemAnimationType::HideCanMerge);
    EXPECT_FALSE(widget.isMergeShineActive());
    EXPECT_FALSE(widget.shineAnimation->enabled());
}

TEST_F(ItemWidgetsTest, AJustMergedShinePlaysBehindTheItemOnceAndHidesItsLayer) {
    auto renderer = rendered<SimpleItemsRenderer>(test::testItem("toy", 0));
    SimpleItemWidget& widget = *renderer->itemWidget();
    renderer->setDepth(ZDepth::ItemsNormal, Point(0, 0));
    renderer->playAnimation(0.2f, MergeItemAnimationType::JustProduced);
    // Six frames are still inside the 0.2 second delay, so the shine layer has to stay hidden.
    step(6);
    EXPECT_FALSE(widget.shineAnimation->enabled());
    stepSeconds(0.2);
    ASSERT_TRUE(widget.shineAnimation->enabled());
    // The offset is relative to the item's picture: at row 0 that is 390, so the shine is drawn at
    // 389, behind it.
    EXPECT_EQ(widget.shineDepth(), -1);
    EXPECT_EQ(widget.shineAnimation->depth(), 389);
    EXPECT_FLOAT_EQ(widget.shineAnimation->transform().localScale().x, 1.5f * 0.7f);
    stepSeconds(1.0);
    EXPECT_FALSE(widget.shineAnimation->enabled());
    // The same layer serves the other shines, including the one tinted by a highlight colour, so
    // it has to end white or the next shine would take on a leftover colour.
    EXPECT_EQ(widget.shineAnimation->color(), render::Color::white());
}

TEST_F(ItemWidgetsTest, CanProduceShinesInTheHighlightColourOnlyWhenItIsNotWhite) {
    MergeItemPtr plain = test::testItem("toy", 0);
    MergeItemPtr coloured = test::testItem("chest-energy", 0);
    coloured->highlightColor = ItemHighlightColor::fromBytes(255, 189, 125, 255);
    auto white = rendered<SimpleItemsRenderer>(plain);
    auto tinted = rendered<SimpleItemsRenderer>(coloured);
    white->playAnimation(0.0f, MergeItemAnimationType::CanProduce);
    tinted->playAnimation(0.0f, MergeItemAnimationType::CanProduce);
    step(2);
    // An item with a white highlight gets no shine, but it is still animated: further down its
    // widget has grown past its normal size after 0.3 seconds.
    EXPECT_FALSE(white->itemWidget()->shineAnimation->enabled());
    UISkeleton& shine = *tinted->itemWidget()->shineAnimation;
    ASSERT_TRUE(shine.enabled());
    EXPECT_EQ(render::Rgba8::from(shine.color()), (render::Rgba8{255, 189, 125, 255}));
    EXPECT_FLOAT_EQ(shine.transform().localScale().x, 1.4f * 0.7f);
    stepSeconds(0.3);
    EXPECT_GT(white->itemWidget()->transform().localScale().x, 1.0f);
}

TEST_F(ItemWidgetsTest, AfterCanConsumeADustAnimationDrawsJustAboveTheItem) {
    auto renderer = rendered<SimpleItemsRenderer>(test::testItem("toy", 0));
    SimpleItemWidget& widget = *renderer->itemWidget();
    renderer->playAnimation(0.0f, MergeItemAnimationType::CanConsume);
    EXPECT_EQ(widget.shineDepth(), 1);
    renderer->playAnimation(0.0f, MergeItemAnimationType::BlockedUnlock);
    step(2);
    // Both animations run on the one shine layer, and its offset is still 1 when the dust clip
    // plays, so the dust covers the picture. The merge shine sits at 50 and the just-merged one at
    // -1, so the offset belongs to the animation and is not fixed for the layer.
    EXPECT_EQ(widget.shineDepth(), 1);
    EXPECT_EQ(widget.shineAnimation->clip()->clipName, "dust");
}

TEST_F(ItemWidgetsTest, TheEnergyProduceLayerStaysUntilTheAnimationsStop) {
    auto renderer = rendered<EnergyOverlayRenderer>(test::testItem("toy-creator", 3));
    EnergyOverlayWidget& widget = *renderer->itemWidget();
    EXPECT_FLOAT_EQ(widget.sprite->alpha(), 0.0f);
    renderer->setDepth(ZDepth::ItemsNormal, Point(0, 0));
    // Row 0 gives a base of 390. The sign lies 6 above it and the produce animation 5, so the sign
    // covers the animation.
    EXPECT_EQ(widget.sprite->depth(), 396);
    EXPECT_EQ(widget.energyAnimation->depth(), 395);
    renderer->playAnimation(0.0f, MergeItemAnimationType::CanProduce);
    // Three seconds outlast the clip. Playback has ended but the layer is still opaque, so the end
    // of the clip does not hide it; stopping the animations does, and the alpha is read a moment
    // later.
    stepSeconds(3.0);
    EXPECT_FALSE(widget.energyAnimation->isPlaying());
    EXPECT_FLOAT_EQ(widget.energyAnimation->alpha(), 1.0f);
    renderer->stopAnimations();
    stepSeconds(0.1);
    EXPECT_FLOAT_EQ(widget.energyAnimation->alpha(), 0.0f);
}

TEST_F(ItemWidgetsTest, TheEnergySignFadesInWaitsAndFadesOut) {
    auto renderer = rendered<EnergyOverlayRenderer>(test::testItem("toy-creator", 3));
    EnergyOverlayWidget& widget = *renderer->itemWidget();
    renderer->playAnimation(0.0f, MergeItemAnimationType::NeedsEnergy);
    // After 1 second the sign is fully visible, and after 2.2 seconds in all it is gone again,
    // without a call to stop it.
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(widget.sprite->alpha(), 1.0f);
    stepSeconds(1.2);
    EXPECT_FLOAT_EQ(widget.sprite->alpha(), 0.0f);
}

TEST_F(ItemWidgetsTest, OverlayRootsAreFourFifthsOfTheItemWithTheirDepthOffsets) {
    auto mark = rendered<TaskItemOverlayRenderer>();
    auto timer = rendered<TimeConstraintRenderer>();
    auto chest = rendered<ClosedChestRenderer>();
    auto web = rendered<BlockedWebRenderer>();
    auto bubble = rendered<BubbleRenderer>();
    // The item is 110 pixels wide and these roots take 0.8 of it, 88. The web is the exception and
    // spans the full 110.
    EXPECT_EQ(mark->itemWidget()->rootWidget->width(), 88);
    EXPECT_EQ(timer->itemWidget()->rootWidget->width(), 88);
    EXPECT_EQ(chest->itemWidget()->rootWidget->width(), 88);
    EXPECT_EQ(web->itemWidget()->root->width(), 110);
    // The name is made of the type, the group and the level, so without an item just the two
    // dashes are left.
    EXPECT_EQ(mark->itemWidget()->gameObject().name(), "TaskItemOverlayWidget--");
    // The list type is spelled out because the pointers have different renderer types, and a plain
    // braced list would have no common type to deduce.
    for (IMergeItemRenderer* each :
         std::initializer_list<IMergeItemRenderer*>{mark.get(), timer.get(), chest.get(), web.get(), bubble.get()})
        each->setDepth(ZDepth::ItemsNormal, Point(0, 8));
    // Row 8 of 9 is the front row, with a base of (9 - 8) x 10 + 300 = 310. The offsets fix the
    // stacking: pin 1, mark and timer background 2, timer overlay 3, first web and bubble layers
    // 5, second web layer 6, video icon 10. As they stay within 10, an overlay does not rise above
    // the icon depth of its own row.
    EXPECT_EQ(mark->itemWidget()->sprite->depth(), 312);
    EXPECT_EQ(mark->itemWidget()->background->depth(), 0);
    EXPECT_EQ(timer->itemWidget()->background->depth(), 312);
    EXPECT_EQ(timer->itemWidget()->overlay->depth(), 313);
    EXPECT_EQ(chest->itemWidget()->pin->depth(), 311);
    EXPECT_EQ(web->itemWidget()->layer0->depth(), 315);
    EXPECT_EQ(web->itemWidget()->layer1->depth(), 316);
    EXPECT_EQ(bubble->itemWidget()->layer0->depth(), 315);
    EXPECT_EQ(bubble->itemWidget()->videoIcon->depth(), 320);
    EXPECT_FALSE(bubble->itemWidget()->videoIcon->gameObject().activeSelf());
}

TEST_F(ItemWidgetsTest, TheReadySoundPlaysOnlyWhenARefillEnds) {
    BackendTimeManager::start();
    // Game time has to be valid here, because the timer ignores a cleared constraint without it,
    // as the next test shows.
    BackendTimeManager::Instance()->setBackendTime(1'800'000'000'000);
    auto timer = rendered<TimeConstraintRenderer>();
    // Nothing was running, so clearing the constraint is no end of a refill and makes no sound.
    timer->setConstraint(std::nullopt);
    EXPECT_TRUE(api_.soundsPlayed.empty());
    timer->setConstraint(TimeConstraintInfo{1, 2});
    EXPECT_TRUE(timer->itemWidget()->rootWidget->gameObject().activeSelf());
    timer->setConstraint(std::nullopt);
    // The refill ended with the call before, so this repeat must not add a second sound.
    timer->setConstraint(std::nullopt);
    ASSERT_EQ(api_.soundsPlayed.size(), 1u);
    EXPECT_EQ(api_.soundsPlayed[0], api_.assets.soundCreatorReady);
    EXPECT_FALSE(timer->itemWidget()->rootWidget->gameObject().activeSelf());
    // The time manager is shared by the whole process. Dropping it keeps the valid time from
    // reaching tests that count on having none.
    BackendTimeManager::dropInstance();
}

TEST_F(ItemWidgetsTest, TheTimerKeepsItsStateWhileGameTimeIsInvalid) {
    auto timer = rendered<TimeConstraintRenderer>();
    timer->setConstraint(TimeConstraintInfo{1, 2});
    // No time manager has been started here, so the end of the refill can't be judged and the
    // timer stays on screen, where valid time would have hidden it.
    timer->setConstraint(std::nullopt);
    stepSeconds(0.5);
    EXPECT_TRUE(timer->itemWidget()->rootWidget->gameObject().activeSelf());
}

TEST_F(ItemWidgetsTest, TogglePinTwiceAnimatesOnce) {
    auto chest = rendered<ClosedChestRenderer>();
    ClosedChestWidget& widget = *chest->itemWidget();
    EXPECT_FALSE(widget.pin->gameObject().activeSelf());
    chest->togglePin(true);
    const std::size_t running = widget.tween->runningCount();
    EXPECT_EQ(running, 1u);
    stepSeconds(0.2);
    // The scale is taken partway through the animation. The second call must neither add a tween
    // nor move the scale, as a restart would do both or reset the progress.
    const float scale = widget.pinNode->getScale().x;
    chest->togglePin(true);
    EXPECT_EQ(widget.tween->runningCount(), running);
    EXPECT_FLOAT_EQ(widget.pinNode->getScale().x, scale);
    chest->togglePin(false);
    // Removing the pin takes effect at once; no time has to pass before it is hidden.
    EXPECT_FALSE(widget.pin->gameObject().activeSelf());
}

TEST_F(ItemWidgetsTest, ACloudCoversItsAreaWithAnOverhangAndTheLockAbove) {
    BoardCloudRenderer cloud(api_, TableCloudInfo{"north", Point(1, 4), Size(2, 3), 12});
    CloudWidget& widget = *cloud.widget();
    EXPECT_EQ(widget.gameObject().name(), "Cloud_north");
    // Two by three cells measure 200 by 300, and the cloud adds 10 pixels each way. It is centred
    // on its area: x = 100 + 200 / 2 = 200 and y = 400 + 300 / 2 = 550.
    EXPECT_EQ(widget.background->width(), 210);
    EXPECT_EQ(widget.background->height(), 310);
    EXPECT_FLOAT_EQ(widget.transform().localPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(widget.transform().localPosition().y, 550.0f);
    // This 550 is a depth and matches the y position by chance: 500 for the cloud layer plus (9 -
    // 4) x 10 for its row. The lock and the level number go 1 and 2 above, so the cloud does not
    // cover them.
    EXPECT_EQ(widget.background->depth(), 550);
    EXPECT_EQ(widget.lockViewer->lockTransform->depth(), 551);
    EXPECT_EQ(widget.lockViewer->experienceLevel->depth(), 552);
    EXPECT_EQ(widget.lockViewer->experienceLevel->text(), "12");
}

TEST_F(ItemWidgetsTest, ALockedCloudTellsThePlayerAndAnOpenOneAsksToUnlock) {
    BoardCloudRenderer cloud(api_, TableCloudInfo{"north", Point(0, 0), Size(1, 1), 5});
    int unlocks = 0;
    cloud.setUnlockHandler([&unlocks] { ++unlocks; });
    CloudLock& lock = *cloud.widget()->lockViewer;
    lock.onLockClick();
    EXPECT_EQ(unlocks, 0);
    ASSERT_EQ(api_.messages.size(), 1u);
    EXPECT_EQ(api_.messages[0], "You need more experience to remove the cloud");
    // The same click now means something else: the lock stays active, the level number gives way
    // to the tap label, and the click goes to the handler and no longer to a message.
    cloud.showCanUnlockAnimation();
    EXPECT_TRUE(lock.lockActive());
    EXPECT_FALSE(lock.experienceLevel->gameObject().activeSelf());
    EXPECT_TRUE(lock.tapLabel->gameObject().activeSelf());
    lock.onLockClick();
    EXPECT_EQ(unlocks, 1);
}

TEST_F(ItemWidgetsTest, ACloudShrinksAwayOnceAndIsRemoved) {
    BoardCloudRenderer cloud(api_, TableCloudInfo{"north", Point(0, 0), Size(1, 1), 5});
    cloud.runDestroyAnimation();
    // The second request arrives while the cloud is shrinking and must not start another tween.
    // Once that ends, the widget is null, so callers have to ask for it again and not keep the
    // pointer.
    cloud.runDestroyAnimation();
    EXPECT_EQ(cloud.widget()->tween->runningCount(), 1u);
    stepSeconds(0.5);
    EXPECT_EQ(cloud.widget(), nullptr);
}

TEST_F(ItemWidgetsTest, ATableSpriteDrawsAtItsDepthPlusAThousandPerRow) {
    const auto made = engine::Engine::current().templates().instantiate(api_.assets.tableSpriteTemplate, zone_);
    ASSERT_TRUE(made);
    TableSprite& sprite = *made->root->getComponent<TableSprite>();
    sprite.setSpriteName(FeatureSprite("items/toy/2"));
    sprite.setDepth(65);
    sprite.setDepthRowId(3);
    sprite.setWidth(80);
    // The row counts 1000 each: 3 x 1000 + 65 = 3065.
    EXPECT_EQ(sprite.depthSum(), 3065);
    EXPECT_EQ(sprite.activeWidget(), sprite.getSpriteRenderer());
    EXPECT_EQ(sprite.getSpriteRenderer()->depth(), 3065);
    EXPECT_EQ(sprite.getSpriteRenderer()->width(), 80);

    // A sprite with a clip switches to the skeleton renderer and turns the plain one off. Depth
    // and width were set before the switch and have to carry over, so the caller need not set them
    // again.
    sprite.setSpriteName(FeatureSprite(anim::SkeletonClip{"fx", "shine"}, "items/toy/2"));
    EXPECT_EQ(sprite.activeWidget(), sprite.getSkeletonRenderer());
    EXPECT_FALSE(sprite.getSpriteRenderer()->enabled());
    EXPECT_EQ(sprite.getSkeletonRenderer()->depth(), 3065);
    EXPECT_EQ(sprite.getSkeletonRenderer()->width(), 80);
    sprite.setOriginalRotation(30);
    EXPECT_FLOAT_EQ(sprite.getTransform()->localEulerAngles().z, 30.0f);
}

}  // namespace
}  // namespace bw
