/*
 * Fills a task's row and changes its look. createRow stores the task, writes the labels, connects
 * the Do button and shows the prizes, and a click is passed on to onDoClick with the stored task.
 * Details such as the order number, price and icon exist only for a SerTask; other tasks leave
 * them blank or hidden. The widgets are reached through references that are tested before use, so
 * a template may omit some. showPrizes and styleDoButton are static and work on the widgets passed
 * to them, without a row.
 */
#include "town/task_popup/task_pop_up_one_row.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "game/content/tasks/i_task_controller.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace {

std::function<std::string(const std::string&)>& taskSprites() {
    // Slot: filled when the game is installed.
    static std::function<std::string(const std::string&)> lookup;
    return lookup;
}

}  // namespace

// These names are also the ids of the layout variants that buildRow and addPrizesLayout create, so
// both sides stay in step as long as they go through stateName.
std::string_view stateName(TaskPopUpOneRow::ButtonMode mode) {
    return mode == TaskPopUpOneRow::ButtonMode::DoIt ? "DoIt" : "Done";
}

std::string_view stateName(TaskPopUpOneRow::PrizesLayout layout) {
    return layout == TaskPopUpOneRow::PrizesLayout::OnePrize ? "OnePrize" : "TwoPrizes";
}

void TaskPopUpOneRow::setTaskSprites(std::function<std::string(const std::string& icon)> lookup) {
    taskSprites() = std::move(lookup);
}

void TaskPopUpOneRow::createRow(IMergeTableController* board, ITaskController& controller, const ITaskPtr& task) {
    task_ = task;
    // Checked before any widget is touched, so a null task leaves the row's contents as they were
    // apart from the cleared task_.
    if (!task_) throw std::invalid_argument("A task row needs a task");
    // Null for a task that is not a SerTask, which the lines below treat as having no number,
    // price or icon.
    const auto story = std::dynamic_pointer_cast<const SerTask>(task);
    tableController_ = board;
    taskController_ = &controller;
    if (ui::Label* order = taskSequenceId.get()) order->setText(story ? std::to_string(story->taskOrder()) : "");
    if (ui::Label* price = coinsPriceLabel.get()) price->setText(story ? std::to_string(story->requiresCoins()) : "");
    if (StateLayout* buttons = buttonsLayout.get()) buttons->setState(ButtonMode::DoIt);
    if (CandyButton* button = doItButton.get()) {
        // The listener holds a Ref and not a bare pointer, so a click that comes after the row is
        // gone finds null and does nothing. onDoClick is read at the click, so it may be set after
        // createRow. Call createRow once per row, because each call adds another listener.
        button->signalOnClick().addListener([self = engine::Ref<TaskPopUpOneRow>(this)] {
            TaskPopUpOneRow* row = self.get();
            if (row && row->onDoClick && row->task_) row->onDoClick(row->task_);
        });
    }
    if (ui::Label* title = taskShortTitle.get()) title->setText(Translation::_(task_->title()));
    showPrizes(*task_, prizeViewers, prizesLayout.get());
    if (engine::GameObject* pin = canFinishTaskPin.get()) pin->setActive(false);
    showCanFinish(controller.canFinishTask(*task_));
    const std::string icon = story ? story->icon() : std::string();
    // An empty std::function throws when called, so the lookup is tested first; until one is
    // installed the icon keeps its present sprite.
    if (!icon.empty() && taskIcon && taskSprites()) taskIcon->setSprite(taskSprites()(icon));
    if (taskIcon && !story) taskIcon->gameObject().setActive(false);
}

void TaskPopUpOneRow::showPrizes(const ITask& task, const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers,
                                 StateLayout* layout) {
    const std::vector<ExtendedMergeItemPrize> prizes = task.getPrizes();
    const std::size_t shown = std::min(prizes.size(), viewers.size());
    std::vector<MergeItemQuantity> items;
    for (std::size_t i = 0; i < shown; ++i) {
        // A prize with neither an item nor experience adds no entry, so the ones after it move up
        // a viewer. It still counts towards the limit taken above.
        const ExtendedMergeItemPrize& prize = prizes[i];
        if (prize.mergeItem) {
            items.emplace_back(prize.mergeItem->serializeId(), 1);
        } else if (prize.experience > 0) {
            items.emplace_back(std::string(sprite_names::kPanelExperience), prize.experience);
        }
    }
    // Fills the viewers by position, items[0] into viewers[0] and so on. It comes before the loop
    // below so that the star is the last picture set.
    MergeItemViewerController::initMergeItemViewer(viewers, items);
    // Experience is no catalogued item: its viewer shows the experience star.
    for (std::size_t i = 0; i < items.size() && i < viewers.size(); ++i) {
        MergeItemPrizeViewer* viewer = viewers[i].get();
        if (viewer && viewer->picture && items[i].mergeItemSerializationId == sprite_names::kPanelExperience) {
            viewer->picture->setSprite(sprite_names::kPanelExperience);
        }
    }
    if (layout) layout->setState(prizes.size() > 1 ? PrizesLayout::TwoPrizes : PrizesLayout::OnePrize);
}

void TaskPopUpOneRow::styleDoButton(CandyButton* button, const std::string& sprite, render::Color face,
                                    render::Color outline) {
    if (!button) return;
    if (!sprite.empty()) button->setBackgroundSprite(sprite);
    if (button->background) button->background->setColor(face);
    if (ui::Label* label = button->label.get()) {
        // The outline effect is switched on along with its colour, so the style does not depend on
        // what the label had before.
        label->setEffect(ui::LabelEffect::Outline);
        label->setEffectColor(outline);
    }
}

void TaskPopUpOneRow::showCanFinish(bool canFinish) {
    styleDoButton(doItButton.get(), canFinish ? primarySprite : disabledSprite,
                  canFinish ? render::Color::fromBytes(86, 176, 74) : render::Color::fromBytes(170, 170, 170),
                  canFinish ? kCanFinishOutline : kCannotFinishOutline);
}

void TaskPopUpOneRow::onInit() {}

void TaskPopUpOneRow::setIsActiveTask(bool active) {
    // White is also the colour buildRow gives the background, so clearing the active state brings
    // back the built look.
    if (ui::Sprite* back = background.get()) back->setColor(active ? kActiveTint : render::Color::white());
}

void TaskPopUpOneRow::prepareToRemove(const ITaskPtr& /*task*/) {
    // Swaps the Do button for the Done label; the row itself is not removed here.
    if (StateLayout* buttons = buttonsLayout.get()) buttons->setState(ButtonMode::Done);
}

}  // namespace bw
