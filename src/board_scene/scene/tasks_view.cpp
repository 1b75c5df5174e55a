/*
 * Keeps the panel's rows matched to the controller's active tasks and ordered by how far each has
 * come. Task list changes and board item changes each plan an action on the panel lock, which then
 * renders or reorders. Rendering compares the new list with the rows it already has by task id, so
 * surviving rows are left alone. Sorting waits until unblockTable first allows it. init must come
 * before the other calls that use the lock, the controller or the runner.
 */
#include "board_scene/scene/tasks_view.h"

#include <algorithm>
#include <set>

#include "board_scene/scene/hero_single_task_widget.h"
#include "core/subjects/game_time_delay_scheduler.h"
#include "platform/async/fire_and_forget.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "shell/ui_kit/ui_kit_extensions.h"

namespace bw {

void TasksView::init(ISubjectContext& context, ITaskControllerPtr taskController, MergeGameRunner& runner) {
    context_ = &context;
    panelLocker_ = std::make_unique<SubjectLocker>(context, GameTimeDelayScheduler::shared());
    taskController_ = std::move(taskController);
    runner_ = &runner;
    // The widgets must already be in the list; one added after this point gets no init from here.
    for (const engine::Ref<TasksViewWidget>& widget : defaultWidgets) {
        if (widget) widget->init(*this);
    }
    // Callbacks hold a Ref and check it, so one that fires after the panel is gone does nothing.
    const engine::Ref<TasksView> self(this);
    taskController_->activeLevelTasks().subscribe(
        context_,
        [self](const std::vector<IBoardTaskPtr>& tasks) {
            if (self) self->planRenderTasks(tasks);
        },
        false);
    if (table) table->reposition();
    if (scrollView) scrollView->resetPosition();
    runner_->mergeTableController().onItemsOnTableChanged().subscribe(
        context_,
        [self] {
            if (self) self->planReorderTasks();
        },
        true);
}

void TasksView::planRenderTasks(std::vector<IBoardTaskPtr> tasks) {
    const engine::Ref<TasksView> self(this);
    // The action owns its copy of the list, so the tasks stay valid however late the lock lets it
    // run.
    panelLocker_->planAction([self, tasks = std::move(tasks)] {
        if (self) self->renderTasks(tasks);
    });
}

void TasksView::planReorderTasks() {
    const engine::Ref<TasksView> self(this);
    panelLocker_->planAction([self] {
        if (self) self->reorderTasks();
    });
}

void TasksView::renderTasks(const std::vector<IBoardTaskPtr>& tasks) {
    std::set<std::string> listed;
    for (const IBoardTaskPtr& task : tasks) {
        if (task) listed.insert(task->taskId());
    }
    // Removes rows whose task is no longer listed. The entry is erased while the row may still be
    // hiding, so getWidget stops finding it at once, and a task that returns gets a new row.
    for (auto it = visibleItems_.begin(); it != visibleItems_.end();) {
        if (listed.count(it->first) != 0) {
            ++it;
            continue;
        }
        if (HeroSingleTaskWidget* row = it->second.get()) {
            const engine::Ref<TasksView> self(this);
            // The lambda captures nothing and takes its data as parameters, which are copied into
            // the coroutine's frame. Captures would die with the temporary lambda while the
            // coroutine is still waiting.
            async::fireAndForget([](async::Task<> hiding, engine::Ref<TasksView> view) -> async::Task<> {
                try {
                    // A failed hide is swallowed, so scrolling is switched back on whether the
                    // animation finished or threw.
                    co_await hiding;
                } catch (...) {
                }
                if (view) view->setTasksViewScrollEnable(true);
            }(row->hide(), self));
        }
        it = visibleItems_.erase(it);
    }
    engine::ObjectTemplates& templates = engine::Engine::current().templates();
    for (const IBoardTaskPtr& task : tasks) {
        // Because ids are stored as rows are made, a task listed twice gets one row. Existing rows
        // are skipped and do not receive setTask again.
        if (!task || visibleItems_.count(task->taskId()) != 0 || !table || !taskPanelAssets) continue;
        const std::string& templateName = task->getTaskTemplate(*taskPanelAssets);
        std::optional<engine::TemplateInstance> made = templates.instantiate(templateName, &table->gameObject());
        HeroSingleTaskWidget* row = made ? made->root->getComponent<HeroSingleTaskWidget>() : nullptr;
        if (!row) {
            engine::Log::error("[TasksView] No row template " + templateName);
            continue;
        }
        made->root->setName(task->taskId());
        // Stored before setTask, so getWidget can already find the row during that call. A task
        // whose template failed has no entry and is tried again at the next render.
        visibleItems_[task->taskId()] = engine::Ref<HeroSingleTaskWidget>(row);
        row->init(*this);
        row->setTask(task);
        if (scrollView) UiKitExtensions::addDragScrollViewColliders(*scrollView, *made->root, true);
    }
    reorderTasks();
    runner_->refreshTutorials();
}

void TasksView::reorderTasks() {
    // A request made while reordering is off or the lock is held is dropped, not queued;
    // unblockTable makes up for it by reordering itself.
    if (!allowReorder_ || panelLocker_->isBlocked() || !table) return;
    engine::GameObject& parent = table->gameObject();
    struct TaskItem {
        int order;
        engine::GameObject* object;
    };
    // Collected first and moved afterwards, since changing sibling indices during the walk would
    // shift the children still to be visited.
    std::vector<TaskItem> items;
    for (std::size_t index = 0; index < parent.childCount(); ++index) {
        engine::GameObject* child = parent.child(index);
        if (auto* widget = child->getComponent<TasksViewWidget>()) items.push_back({widget->order(), child});
    }
    // Highest order first: a pocket of 1000000 and rows of 4, 10 and 4 become pocket, 10, 4, 4.
    // The stable sort keeps equal rows in their present order, so they do not swap places on each
    // pass.
    std::stable_sort(items.begin(), items.end(),
                     [](const TaskItem& a, const TaskItem& b) { return a.order > b.order; });
    for (std::size_t index = 0; index < items.size(); ++index) items[index].object->setSiblingIndex(index);
    table->reposition();
}

void TasksView::blockTable() {
    allowReorder_ = false;
    if (userInput) userInput->stopTrackingTouch();
}

void TasksView::unblockTable() {
    // Must be set before the reorderTasks call below, which would otherwise return at once.
    allowReorder_ = true;
    if (userInput) userInput->startTrackingTouch();
    reorderTasks();
}

bool TasksView::isTableActive() const {
    // Reports touch tracking, not allowReorder_; without a touch input it is false even after
    // unblockTable.
    return userInput && userInput->isTrackingTouch();
}

void TasksView::setTasksViewScrollEnable(bool enabled) {
    if (scrollView) scrollView->setEnabled(enabled);
}

bool TasksView::isScrollEnabled() const {
    return scrollView && scrollView->enabled();
}

async::Task<> TasksView::flyAndRemoveItems(std::vector<FinishAnimationParameters> items) {
    for (FinishAnimationParameters& item : items) {
        const engine::Vector3 world{item.destinationPosition.x, item.destinationPosition.y, 0.0f};
        const Vector2 cell = userInput ? userInput->getGlobalPointCoordinates(world) : Vector2{};
        // Turns the world position into board coordinates, then moves it back by half a cell on
        // both axes: (3.5, 2.0) becomes (3.0, 1.5).
        item.destinationPosition = Vector2{cell.x - 0.5f, cell.y - 0.5f};
    }
    return runner_->mergeMechanics().flyAndRemoveItems(std::move(items));
}

async::Task<> TasksView::flyCoins(std::int32_t coins, engine::Vector3 origin) {
    // Zero or negative amounts also finish at once, so callers can await the result without
    // checking first.
    if (coins <= 0 || flyViewer == nullptr || coinsDestination == nullptr) return async::Task<>::completed();
    SceneAnimationViewerParams args;
    args.originPosition = origin;
    return flyViewer->startAnimation(coins, *coinsDestination, std::move(args));
}

std::string TasksView::itemSprite(const MergeItem& item) const {
    return boardView ? boardView->itemsRendering().getSpriteForItem(item) : std::string();
}

HeroSingleTaskWidget* TasksView::getWidget(const ITask& task) const {
    const auto found = visibleItems_.find(task.taskId());
    return found == visibleItems_.end() ? nullptr : found->second.get();
}

void TasksView::update() {
    // Laid out again on each update, so neighbours follow a row whose size is changing.
    if (table) table->reposition();
}

}  // namespace bw
