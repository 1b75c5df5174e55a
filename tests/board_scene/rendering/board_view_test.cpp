/*
 * Checks the geometry and the animations of a board view without the full scene around it. The
 * fixture registers the templates, builds the view, gives it its zone and only then lays out the
 * table; contents are added to cells when a test asks for them. Tests of movement start an
 * animation, advance the engine by a chosen time and look at parents, scales or the returned task.
 * Others call duration and direction formulas directly, or check small helpers such as the fading
 * label, the merge move and the board sounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board_scene/rendering/board_templates.h"
#include "board_scene/scene/cell_content_widget.h"
#include "board_scene/scene/fade_in_out_label.h"
#include "board_scene/scene/merge_basic_animation.h"
#include "board_scene/scene/merge_move.h"
#include "game/board/model/merge_table.h"
#include "platform/audio/recording_output.h"
#include "platform/engine/engine.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/preferences.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// A board view of a 7 x 9 board in a 700 x 1000 zone, with the board's templates registered.
class BoardViewTest : public test::EngineFixture {
protected:
    // The order matters: the templates must be registered before the view and its contents are
    // instantiated from them, and the zone size must be known before initTableRenderer, because
    // the cell size is derived from it.
    BoardViewTest() : table_(7, 9) {
        BasicAnimationAssets assets;
        registerBoardTemplates(engine().templates(), assets);
        CellContentWidget::registerTemplate(engine().templates(), assets.contentWidgetTemplate);
        view_ = &MergeBasicAnimation::create(*engine::GameObject::create("Root"));
        view_->setRenderingZoneSize(Size(700, 1000));
        view_->initTableRenderer(table_);
    }

    // A content on cell `at` with a renderer of its own.
    CellContentView& placeContent(Point at) {
        MergeCell& cell = *table_.getCell(at);
        cell.content = std::make_shared<MergeCellContent>(nullptr);
        if (!contents_) contents_ = std::make_unique<TableContentView>(*view_);
        return static_cast<CellContentView&>(contents_->createCellContentRenderer(cell, at));
    }

    MergeTable table_;
    MergeBasicAnimation* view_ = nullptr;
    // Declared last and therefore destroyed first, before the table whose contents it draws.
    std::unique_ptr<TableContentView> contents_;
};

TEST_F(BoardViewTest, TheBoardIsLaidOutFromItsSizeAndTheZone) {
    const TableRenderingInfo& info = view_->tableRenderingInfo();
    // The width decides here: 700 / 7 = 100, while the height would allow 1000 / 9 = 111.
    EXPECT_EQ(info.cellSize(), 100) << "min(700 / 7, 1000 / 9)";
    EXPECT_EQ(info.itemWidth(), 110);
    EXPECT_EQ(info.contentSize().width, 700);
    EXPECT_EQ(info.contentSize().height, 900);
    // The zones and the table share one origin, minus half of 700 x 900, so a cell position means
    // the same place in each of them and a widget can change zones without jumping.
    for (engine::GameObject* zone : {view_->itemsZone.get(), view_->scoreZone.get(), view_->underZone.get(),
                                     &view_->tableRenderer->gameObject()}) {
        EXPECT_FLOAT_EQ(zone->transform().localPosition().x, -350.0f) << zone->name();
        EXPECT_FLOAT_EQ(zone->transform().localPosition().y, -450.0f) << zone->name();
    }
    EXPECT_EQ(view_->getBaseDepth(ZDepth::DraggingDepth, Point(3, 0)), 1290);
    EXPECT_EQ(view_->getBaseDepth(ZDepth::ItemsNormal, Point(3, 8)), 310);
    // Dragged and flying contents go to the score zone, while one about to be destroyed stays
    // among the items.
    EXPECT_EQ(view_->getPanel(ZDepth::DraggingDepth), view_->scoreZone.get());
    EXPECT_EQ(view_->getPanel(ZDepth::FlyingDepth), view_->scoreZone.get());
    EXPECT_EQ(view_->getPanel(ZDepth::PreDestroy), view_->itemsZone.get());
}

TEST_F(BoardViewTest, FlightsTakeTheirDistanceAtEightHundredPixelsASecondAndAtLeastFourTenths) {
    struct Case {
        float distance, speed, seconds;
    };
    // The values fit max(distance / 800, 0.4) / speed. For 100 at speed 2 that is max(0.125, 0.4)
    // / 2 = 0.2, so the speed shortens the minimum too; for 800 at speed 2 it is 1.0 / 2 = 0.5.
    for (const Case c :
         {Case{100, 1, 0.4f}, Case{800, 1, 1.0f}, Case{100, 2, 0.2f}, Case{800, 2, 0.5f}, Case{1600, 1, 2.0f}}) {
        EXPECT_FLOAT_EQ(CellContentView::flyDuration(c.distance, c.speed), c.seconds)
            << c.distance << " at " << c.speed;
    }
}

TEST_F(BoardViewTest, AProducedItemJumpsUpLeaningAtMostSixtyDegreesTowardsItsTarget) {
    // The target lies straight below, yet the jump goes straight up: a lower target does not turn
    // the direction downwards.
    const Vector2 below = CellContentView::jumpDirection({3, 4}, {3, 0});
    EXPECT_NEAR(below.x, 0.0f, 1e-6f);
    EXPECT_NEAR(below.y, 1.0f, 1e-6f);
    // A target level with the start would mean a lean of 90 degrees; it is cut to 60, which gives
    // (sin 60, cos 60) = (0.866, 0.5).
    const Vector2 right = CellContentView::jumpDirection({0, 4}, {6, 4});
    EXPECT_NEAR(right.x, std::sin(60.0f * 3.14159265f / 180.0f), 1e-5f);
    EXPECT_NEAR(right.y, 0.5f, 1e-5f);
    const Vector2 left = CellContentView::jumpDirection({6, 4}, {0, 5});
    EXPECT_LT(left.x, 0.0f);
    const Vector2 diagonal = CellContentView::jumpDirection({3, 3}, {4, 4});
    EXPECT_NEAR(diagonal.x, diagonal.y, 1e-5f) << "45 degrees stays";
}

TEST_F(BoardViewTest, AFlyOfAHundredPixelsAtSpeedTwoEndsBackInTheItemsZoneAtItsCell) {
    CellContentView& content = placeContent({2, 2});
    // The target is in cell units: one cell to the right is 100 pixels, and 100 at speed 2 hits
    // the minimum, 0.4 / 2 = 0.2 seconds.
    const float seconds = content.showFlyAnimationSegment(Vector2{3, 2}, Easing::Linear(), 2.0f);
    EXPECT_FLOAT_EQ(seconds, 0.2f);
    EXPECT_EQ(content.widget()->transform().parent(), &view_->scoreZone->transform()) << "flying above the board";
    // Steps past the 0.2 seconds, so the flight has ended and the widget is back among the items.
    // The centre of column 3 is (3 + 0.5) * 100 = 350 from the zone's left edge.
    stepSeconds(0.3);
    EXPECT_EQ(content.widget()->transform().parent(), &view_->itemsZone->transform());
    EXPECT_NEAR(content.widget()->transform().localPosition().x, 350.0f, 0.01f);
}

TEST_F(BoardViewTest, AHintDuringTheFirstJumpOfAProductionIsSkipped) {
    CellContentView& content = placeContent({3, 4});
    const async::Task<> production =
        content.showProductionAnimation({3, 0}, {3, 4}, ProductionArrival::JustProduced, FlyCurve::EaseOut, 1.0f);
    step();
    // The flag covers the first jump and not the whole way: below it is already false while the
    // production task is still running.
    EXPECT_TRUE(content.isFlying());
    content.showHintAnimation();
    stepSeconds(0.12);
    // A hint that was let through would compete with the jump for the same node's scale, so the
    // scale tells whether it was skipped.
    EXPECT_GT(content.widget()->tweenNode->getScale().x, 1.2f) << "the jump grows on to 1.3: no hint";
    stepSeconds(0.05);
    EXPECT_FALSE(content.isFlying());
    content.showHintAnimation();
    stepSeconds(0.2);
    EXPECT_GT(content.widget()->tweenNode->getScale().x, 1.05f) << "a hint once the flight has started";
    // The second hint must not disturb the flight: the task still has to complete, and without
    // being cancelled.
    stepUntil([&] { return production.isCompleted(); });
    EXPECT_FALSE(production.isCanceled());
}

TEST_F(BoardViewTest, ASecondRendererForAContentDestroysTheFirstWidget) {
    CellContentView& first = placeContent({1, 1});
    // Taken before the second renderer is made. The reference tests false once its object is
    // destroyed, so it can be checked safely afterwards where a plain pointer could not.
    const engine::Ref<CellContentWidget> oldWidget(first.widget());
    MergeCell& cell = *table_.getCell(1, 1);
    CellContentRenderer& second = contents_->createCellContentRenderer(cell, {1, 1});
    step();
    EXPECT_FALSE(oldWidget) << "no ghost left on the board";
    // Renderers are looked up by content, and the content is the same one, so the new renderer
    // replaces the entry and the count stays at 1.
    EXPECT_EQ(contents_->getContentRenderer(*cell.content), &second);
    EXPECT_EQ(contents_->rendererCount(), 1u);
}

TEST_F(BoardViewTest, AnimationsAwaitedByTheGameEndCancelledWhenTheViewGoes) {
    CellContentView& flying = placeContent({1, 1});
    CellContentView& dying = placeContent({2, 1});
    const async::Task<> production =
        flying.showProductionAnimation({5, 5}, {1, 1}, ProductionArrival::None, FlyCurve::Linear, 1.0f);
    const async::Task<> destruction = dying.destroyAnimated({2, 1}, false);
    // Lets both animations get under way, so that the view is destroyed in the middle of them.
    step(2);
    engine::destroy(&view_->gameObject());
    step(2);
    // Both flags matter: completed means that code awaiting the task goes on instead of waiting
    // forever, and cancelled tells it that the animation did not reach its end.
    EXPECT_TRUE(production.isCompleted());
    EXPECT_TRUE(production.isCanceled());
    EXPECT_TRUE(destruction.isCompleted());
    EXPECT_TRUE(destruction.isCanceled());
}

TEST_F(BoardViewTest, ADestructionShrinksTheWidgetAwayAndCompletes) {
    CellContentView& dying = placeContent({2, 1});
    const engine::Ref<CellContentWidget> widget(dying.widget());
    const async::Task<> destruction = dying.destroyAnimated({2, 1}, false);
    // The renderer is released while the shrinking has just begun. The animation has to finish and
    // remove the widget without it.
    contents_->releaseContentRenderer(*table_.getCell(2, 1)->content);
    stepSeconds(0.2);
    EXPECT_TRUE(destruction.isCompleted());
    EXPECT_FALSE(destruction.isCanceled());
    EXPECT_FALSE(widget);
}

TEST_F(BoardViewTest, IdlePassesTakeNoTime) {
    // One content is on the board, so the zero does not merely come from an empty table.
    placeContent({1, 1});
    EXPECT_EQ(contents_->playIdleAnimations(table_, IdleAnimationType::Normal), 0.0f);
    EXPECT_EQ(contents_->playIdleAnimations(table_, IdleAnimationType::Frequent), 0.0f);
}

TEST_F(BoardViewTest, ThePressAndMoveLastsAtLeastNineTenthsOfASecond) {
    // At 800 pixels a second 100 pixels would take 0.125 seconds, so the minimum of 0.9 applies;
    // 1600 pixels take 2.0 and are above it.
    EXPECT_FLOAT_EQ(TutorialArrowWidget::pressAndMoveDuration(100.0f), 0.9f);
    EXPECT_FLOAT_EQ(TutorialArrowWidget::pressAndMoveDuration(1600.0f), 2.0f);
}

TEST_F(BoardViewTest, AMergeMoveHasTwoPointsAndAClickOne) {
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((MergeMove{MergeMove::Type::Merge, {1, 2}, {3, 4}}.getPoints()), (std::vector<Point>{{1, 2}, {3, 4}}));
    // A click keeps only its first point, even when a second one is given.
    EXPECT_EQ((MergeMove{MergeMove::Type::Click, {1, 2}, {3, 4}}.getPoints()), (std::vector<Point>{{1, 2}}));
    EXPECT_EQ(MergeMove{}.type, MergeMove::Type::Merge);
}

TEST_F(BoardViewTest, AFadingLabelShowsItsFirstTextAtOnceAndCrossFadesLaterOnes) {
    engine::GameObject& object = *engine::GameObject::create("Label");
    auto* label = object.addComponent<ui::Label>();
    auto* fading = object.addComponent<FadeInOutLabel>();
    fading->label = label;
    fading->setText("Wood");
    EXPECT_EQ(label->text(), "Wood");
    // Steps follow the repeated text to show that no fade starts a frame later.
    fading->setText("Wood");
    step(3);
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f) << "the same text does not animate";
    fading->setText("Stone");
    stepSeconds(0.1);
    // The new text is swapped in after the fade-out, so at 0.1 seconds the old one is still there,
    // partly transparent. By 0.5 seconds the new text is fully visible.
    EXPECT_EQ(label->text(), "Wood") << "fading out first";
    EXPECT_LT(label->alpha(), 1.0f);
    stepSeconds(0.4);
    EXPECT_EQ(label->text(), "Stone");
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
    fading->setText("");
    step(2);
    EXPECT_EQ(label->text(), "") << "an empty text hides at once";
    EXPECT_EQ(fading->text(), "");
}

TEST_F(BoardViewTest, EachBoardSoundPlaysItsClipOnce) {
    engine::Preferences::setCurrent(nullptr);
    auto owned = std::make_unique<audio::RecordingOutput>();
    // The reference is taken before ownership moves to the audio system, and it may be used only
    // until the output is replaced at the end of the test.
    audio::RecordingOutput& output = *owned;
    audio::AudioOutput::setCurrent(std::move(owned));
    const std::pair<BoardSound, std::string> cases[] = {
        {BoardSound::Merge, "board/merge"},
        {BoardSound::CreateMergeObject, "board/create_item"},
        {BoardSound::BlockedMerge, "board/blocked_merge"},
        {BoardSound::SwapBlockedMerge, "board/swap_blocked"},
    };
    for (const auto& [sound, clip] : cases) {
        // Cleared for each sound, so the list compared below holds this sound's clips alone and a
        // clip played twice would fail.
        output.clearEvents();
        view_->playSound(sound);
        EXPECT_EQ(output.oneShots(), std::vector<std::string>{clip});
    }
    // Takes the recorder out of the global slot, so later tests do not play into it.
    audio::AudioOutput::setCurrent(nullptr);
}

}  // namespace
}  // namespace bw
