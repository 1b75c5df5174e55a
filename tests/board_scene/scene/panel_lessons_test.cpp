/*
 * Drives the real info panel through selections and compares two records of the result: the
 * layouts its subject announces and the layouts in force when the lessons hook is called. The
 * panel comes from a scene layout built on a bare game object, so no board runs. The hook is
 * reached through a static accessor, so the fixture sets it on construction and clears it on
 * destruction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board_scene/scene/merge_level_scene.h"
#include "core/subjects/manual_subject_context.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using Layout = MergeInfoActions::ActionsLayout;

// The info panel as the chest and speed-up lessons watch it, without a running board.
class PanelLessonsTest : public test::EngineFixture {
protected:
    PanelLessonsTest()
        : scene_(MergeLevelScene::buildLayout(*engine::GameObject::create("Board"))),
          panel_(*scene_.mergeAnimation->mergeInfoPanel) {
        MergeInfoPanelView::layoutLessons() = [this](MergeInfoPanelView&, const MergeCellContent&) {
            tried.push_back(panel_.layout());
        };
        panel_.layoutSubject.subscribe(
            &context_, [this](const Layout& layout) { seen.push_back(layout); }, true);
        step();
    }
    // The hook captures this fixture and is reached statically, so it must be cleared before the
    // fixture's members go.
    ~PanelLessonsTest() override {
        MergeInfoPanelView::layoutLessons() = nullptr;
        context_.unsubscribeAll();
    }
    // content_ is reused, so a call without a timer also wipes the one left by the call before.
    void select(const MergeItemInfo& info, std::optional<TimeConstraintInfo> timer = std::nullopt) {
        content_.timeConstraintInfo = timer;
        panel_.updateAvailableActions(content_, info);
    }

    MergeLevelScene& scene_;
    MergeInfoPanelView& panel_;
    ManualSubjectContext context_;
    MergeItemPtr item_ = std::make_shared<MergeItem>();
    MergeCellContent content_{item_};
    std::vector<Layout> seen;
    std::vector<Layout> tried;
};

TEST_F(PanelLessonsTest, TheChosenLayoutsReachTheLessonsButTheIdleSaleAndUnblockOnesDoNot) {
    LockedChestInfo chest;
    chest.canBeOpened = true;
    chest.openChestDuration = 60000;
    select(MergeItemInfo{.lockedChestInfo = chest});
    select(MergeItemInfo{}, TimeConstraintInfo{.timeTo = 5000, .speedUpPrice = 9});
    panel_.setDescriptionHowToPlay();
    select(MergeItemInfo{.isBlocked = true, .unblockPrice = 45});
    select(MergeItemInfo{});
    EXPECT_EQ(seen, (std::vector<Layout>{Layout::OpenChest, Layout::SpeedUpCrystalsTimer, Layout::NoActions}));
    // The hook reads panel_.layout() itself, so equality also shows that the new layout is already
    // in place when the lessons are tried.
    EXPECT_EQ(tried, seen) << "the lessons are tried after each layout the panel announces";
    EXPECT_EQ(panel_.layoutSubject.value(), Layout::NoActions);
}

}  // namespace
}  // namespace bw
