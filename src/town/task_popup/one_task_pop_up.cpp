/*
 * Shows one task in its own pop-up and takes the player from the Do button to the finished task.
 * The scene opens it through createPopUp(), whose callback runs init() to store the task and the
 * scene's controllers and fill the widgets. A click goes through onDoClick() to
 * TaskManager::doTask(), whose callback starts finishStep(). That step flies the item prizes first
 * and only then finishes the task and hides the pop-up. Callbacks that can outlast the pop-up hold
 * an engine::Ref and check it before use.
 */
#include "town/task_popup/one_task_pop_up.h"

#include "board_scene/item_info/merge_item_viewers.h"
#include "core/translation/translation.h"
#include "game/content/tasks/i_task_controller.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_task_pop_up_scene.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"
#include "town/task_popup/task_pop_up_one_row.h"

namespace bw {

void OneTaskPopUp::createPopUp(ITaskPopUpScene& scene, ITaskPtr task, Callback<OneTaskPopUp> callback) {
    ITaskPopUpScene* host = &scene;
    openPopUp<OneTaskPopUp>(GameScene::activeScene(), kScene,
                            [host, task = std::move(task), callback = std::move(callback)](OneTaskPopUp* popUp) {
                                if (popUp) popUp->init(*host, task);
                                if (callback) callback(popUp);
                            });
}

void OneTaskPopUp::start() {
    PopUp::start();
    setTitle(Translation::_("Task"));
}

void OneTaskPopUp::init(ITaskPopUpScene& scene, ITaskPtr task) {
    task_ = std::move(task);
    taskPopUpScene_ = &scene;
    // The controllers are stored before the check for a task, and either may stay null;
    // onDoClick() tests for this again.
    worldTaskController_ = scene.getTasksController();
    tableController_ = worldTaskController_ ? worldTaskController_->tableController() : nullptr;
    if (!task_) return;
    if (ui::Label* name = taskNameLabel.get()) name->setText(Translation::_(task_->title()));
    TaskPopUpOneRow::showPrizes(*task_, prizeViewers, prizesLayout.get());
    // One required item selects OnePrize and two select TwoPrizes. An empty list also selects
    // OnePrize, but the next step hides the whole row.
    if (StateLayout* layout = requirementsLayout.get())
        layout->setState(task_->mergeItems().size() > 1 ? TaskPopUpOneRow::PrizesLayout::TwoPrizes
                                                        : TaskPopUpOneRow::PrizesLayout::OnePrize);
    if (engine::GameObject* row = requirementsRow.get()) row->setActive(!task_->mergeItems().empty());
    std::vector<IMergeItemQuantityViewer*> requirements;
    for (const engine::Ref<MergeItemRequirementViewer>& viewer : requirementViewers)
        requirements.push_back(viewer.get());
    MergeItemQuantityViewers::initMergeItemViewer(requirements, task_->mergeItems(), tableController_, nullptr);
    if (StateLayout* buttons = buttonMode.get()) buttons->setState(TaskPopUpOneRow::ButtonMode::DoIt);
    // This only picks the button's colours. The listener below is attached either way, so a grey
    // button still passes its click to doTask().
    const bool canFinish = worldTaskController_ && worldTaskController_->canFinishTask(*task_);
    TaskPopUpOneRow::styleDoButton(
        doItButton.get(), "",
        canFinish ? render::Color::fromBytes(86, 176, 74) : render::Color::fromBytes(170, 170, 170),
        canFinish ? TaskPopUpOneRow::kCanFinishOutline : TaskPopUpOneRow::kCannotFinishOutline);
    if (CandyButton* button = doItButton.get()) {
        button->signalOnClick().addListener([self = engine::Ref<OneTaskPopUp>(this)] {
            if (self) self->onDoClick();
        });
    }
}

void OneTaskPopUp::onDoClick() {
    // hideStarted() stops a click during closing from starting the task again.
    if (!task_ || !worldTaskController_ || !TaskManager::hasInstance() || hideStarted()) return;
    TaskManager::Instance().doTask(
        *worldTaskController_, task_,
        [self = engine::Ref<OneTaskPopUp>(this)] {
            if (self) self->finishStep();
        },
        soundStartTask);
}

void OneTaskPopUp::finishStep() {
    // Shared by both paths below, so the task is finished and the pop-up hidden in the same order
    // with or without a flight.
    auto complete = [self = engine::Ref<OneTaskPopUp>(this)] {
        OneTaskPopUp* popUp = self.get();
        if (!popUp) return;
        if (popUp->worldTaskController_ && TaskManager::hasInstance())
            TaskManager::Instance().finishTask(*popUp->worldTaskController_, popUp->task_);
        popUp->hide();
    };
    SceneFlyAnimationViewer* zone = animationPanel.get();
    // Without a fly zone or item prizes nothing would call back later, so completion runs at once.
    if (!zone || task_->prizeItems().empty()) {
        complete();
        return;
    }
    zone->setParentDepth(myDepth());
    MergeItemPrizeViewer::showItemsFlyAnimation(*zone, prizeViewers, task_->prizeItems(), complete,
                                                taskPopUpScene_ ? taskPopUpScene_->taskPrizeDestination() : nullptr);
}

}  // namespace bw
