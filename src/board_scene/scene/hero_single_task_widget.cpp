/*
 * Shows one board task as a row of requirement icons, prizes and a finish button, and carries out
 * the finish. init has to come before setTask, which uses the parent view unchecked. Board changes
 * lead to refreshLayout, which sets the button and the done marks. finishTask settles items,
 * prizes, task and coins at once, and only then starts finishAnimation, so a cancelled animation
 * loses no game state. isAnimationRunning_ keeps refreshes and further taps out while the flights
 * run.
 */
#include "board_scene/scene/hero_single_task_widget.h"

#include <fmt/format.h>

#include "board_scene/scene/board_task_finish.h"
#include "board_scene/scene/tasks_view.h"
#include "game/content/tasks/task_controller_extensions.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/referer_category.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/when_all.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "record/pending/pending_action.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_async_extensions.h"

namespace bw {

namespace {

// Releases what a finish holds (board input, reordering, the panel lock) once, also when its flights are
// cancelled because the scene goes.
class FinishHold {
public:
    // Takes no lock itself: finishTask stops the scrolling and blocks the panel, finishAnimation
    // blocks the table, and the destructor undoes all three. Copying is deleted because a copy
    // would release them a second time.
    explicit FinishHold(engine::Ref<TasksView> view) : view_(view) {}
    FinishHold(const FinishHold&) = delete;
    FinishHold& operator=(const FinishHold&) = delete;
    ~FinishHold() {
        if (!view_) return;
        view_->unblockTable();
        view_->setTasksViewScrollEnable(true);
        view_->panelLocker().unblockSubject(TasksView::kUnblockDelayMs);
    }

private:
    // Checked in the destructor, as the view may be gone by the time a cancelled finish unwinds.
    engine::Ref<TasksView> view_;
};

}  // namespace

void HeroSingleTaskWidget::init(TasksView& parent) {
    parent_ = engine::Ref<TasksView>(&parent);
    // The listener holds a checked reference instead of this, so a click that comes after the row
    // is gone does nothing.
    const engine::Ref<HeroSingleTaskWidget> self(this);
    if (completeTaskButton) {
        completeTaskButton->signalOnClick().addListener([self] {
            if (self) self->finishTask();
        });
    }
}

void HeroSingleTaskWidget::setTask(IBoardTaskPtr task) {
    task_ = std::move(task);
    taskId_ = task_->taskId();
    TasksView& parent = *parent_;
    const std::vector<MergeItemQuantity> normalized = normalizeQuantities(task_->mergeItems());
    // Viewers beyond the requirements are hidden: with three viewers and two requirements, index 2
    // is switched off and skipped.
    for (std::size_t index = 0; index < requirementViewers.size(); ++index) {
        RequirementIcon& viewer = requirementViewers[index];
        const bool shown = index < normalized.size();
        if (viewer.root) viewer.root->setActive(shown);
        if (!shown) continue;
        viewer.itemId = normalized[index].mergeItemSerializationId;
        viewer.amount = normalized[index].amount;
        const MergeItemPtr item = normalized[index].item();
        if (!item) {
            engine::Log::error("Missing item " + viewer.itemId);
            return;
        }
        if (viewer.icon) viewer.icon->setSprite(parent.itemSprite(*item));
    }
    if (heroBackground && parent.taskPanelAssets)
        heroBackground->setSprite(parent.taskPanelAssets->getHeroSprite(task_->hero()));
    const std::vector<MergeItemQuantity>& prizes = task_->prizeItems();
    // A viewer without a prize at its index, or whose prize gives no item, is hidden.
    for (std::size_t index = 0; index < prizeViewers.size(); ++index) {
        const MergeItemPtr item = index < prizes.size() ? prizes[index].item() : nullptr;
        if (prizeViewers[index]) {
            prizeViewers[index]->gameObject().setActive(item != nullptr);
            if (item) prizeViewers[index]->setSprite(parent.itemSprite(*item));
        }
    }
    if (labelCoinsPrize) labelCoinsPrize->setText(fmt::format("+{0}", task_->prizeCoins()));
    const engine::Ref<HeroSingleTaskWidget> self(this);
    // The subscription is made with the parent's context, not the row's, so the callback checks
    // that the row still exists.
    parent.gameRunner().mergeTableController().onItemsOnTableChanged().subscribe(
        &parent.context(),
        [self] {
            if (self) self->refreshLayout();
        },
        false);
}

int HeroSingleTaskWidget::order() const {
    if (!parent_ || !task_) return 0;
    return TaskControllerExtensions::getTaskPopUpPriority(parent_->taskController(), *task_);
}

// Reads the button state left by the last refreshLayout and does not ask the controller again;
// finishTask makes the real check.
bool HeroSingleTaskWidget::canComplete() const {
    return completeTaskButton && completeTaskButton->gameObject().activeSelf();
}

// Skipped during the finish, or a board change could show the button that finishAnimation has
// hidden.
void HeroSingleTaskWidget::refreshLayout() {
    if (isAnimationRunning_ || !parent_ || !task_) return;
    const ITaskController& controller = parent_->taskController();
    const IMergeTableController& board = parent_->gameRunner().mergeTableController();
    if (completeTaskButton) completeTaskButton->gameObject().setActive(controller.canFinishTask(*task_));
    for (RequirementIcon& viewer : requirementViewers) {
        if (!viewer.doneMark || viewer.itemId.empty()) continue;
        const std::vector<MergeItemLocation> held = board.findItems({MergeItemQuantity(viewer.itemId, viewer.amount)});
        // With an amount of 2, one found item leaves the mark off and two or more turn it on.
        viewer.doneMark->setActive(static_cast<std::int32_t>(held.size()) >= viewer.amount);
    }
}

// False means that nothing was changed, since each refusal comes before the first lock or board
// call. True means the finish is settled, though its animation may still be running.
bool HeroSingleTaskWidget::finishTask() {
    if (!parent_ || !task_ || isAnimationRunning_) return false;
    TasksView& parent = *parent_;
    ITaskController& controller = parent.taskController();
    // A refused tap leaves the panel as it was.
    if (!controller.canFinishTask(*task_) || !parent.isTableActive() || !TaskManager::hasInstance()) return false;
    IMergeTableController& board = parent.gameRunner().mergeTableController();
    const std::vector<MergeItemLocation> locations = board.findItems(task_->mergeItems());
    if (!locationsCoverTask(locations, task_->mergeItems(), parent.gameRunner().currentTable())) {
        engine::Log::error("[TasksView] The board does not hold the items of the task " + taskId_);
        return false;
    }
    // Locked only after the last refusal, because nothing but the FinishHold in finishAnimation
    // releases these two.
    parent.setTasksViewScrollEnable(false);
    parent.panelLocker().blockSubject();
    board.useMergeItems(locations, false);
    board.addItemsToTable(task_->prizeItems(), false);
    TaskManager::Instance().finishTask(controller, task_);
    if (task_->prizeCoins() > 0 && CoinsManager::hasInstance()) {
        CoinsManager::Instance().addCoins(task_->prizeCoins(), RefererCategory::BoardTask,
                                          controller.analyticsEventInfo(), taskId_, PendingActionMode::SaveImmediately);
    }
    async::fireAndForget(finishAnimation(locations));
    return true;
}

// The locations are taken by value because the coroutine can outlive finishTask and its local
// vector.
async::Task<> HeroSingleTaskWidget::finishAnimation(std::vector<MergeItemLocation> locations) {
    const engine::Ref<HeroSingleTaskWidget> self(this);
    const engine::Ref<TasksView> view = parent_;
    isAnimationRunning_ = true;
    // Lives until the coroutine's body ends, so the locks are released after the flights, whether
    // they complete or throw.
    const FinishHold hold(view);
    view->blockTable();
    if (completeTaskButton) completeTaskButton->gameObject().setActive(false);

    std::vector<std::string> iconIds;
    // Hidden viewers add an empty id instead of being skipped, which keeps the indexes equal to
    // those of requirementViewers. With viewers A, hidden and C the list is A, empty, C, and a
    // match of 2 still leads to C's icon.
    for (const RequirementIcon& viewer : requirementViewers) {
        iconIds.push_back(viewer.root && viewer.root->activeSelf() ? viewer.itemId : std::string());
    }
    const std::vector<std::optional<std::size_t>> matches = matchIconsToLocations(locations, iconIds);
    std::vector<FinishAnimationParameters> flights;
    for (std::size_t index = 0; index < locations.size(); ++index) {
        // An item matched to no icon has no place to fly to and gets no flight.
        if (!matches[index]) continue;
        const engine::Vector3 at = requirementViewers[*matches[index]].root->transform().position();
        flights.push_back({locations[index], Vector2{at.x, at.y}});
    }
    std::vector<async::Task<>> waits;
    waits.push_back(view->flyAndRemoveItems(std::move(flights)));
    if (labelCoinsPrize) {
        waits.push_back(view->flyCoins(task_->prizeCoins(), labelCoinsPrize->gameObject().transform().position()));
    }
    try {
        co_await async::whenAll(std::move(waits));
    } catch (...) {
        // Cancelled with the scene: the hold still releases what it can reach.
    }
    // The row may have been destroyed during the wait, so the reference is checked before the flag
    // is cleared.
    if (self) self->isAnimationRunning_ = false;
}

// Shrinks the row and then destroys it. Without a view, tween manager or node it is destroyed at
// once, and an exception from the tween is swallowed so that the destruction still happens.
async::Task<> HeroSingleTaskWidget::hide() {
    const engine::Ref<HeroSingleTaskWidget> self(this);
    TasksView* view = parent_.get();
    if (view && view->tween && node) {
        try {
            co_await UTweenAsyncExtensions::runActionAndWait(*view->tween, node.get(),
                                                             UTweenAction::ScaleTo(TasksView::kRowHideDuration, 0.0f));
        } catch (...) {
        }
    }
    if (self) engine::destroy(&self->gameObject());
}

}  // namespace bw
