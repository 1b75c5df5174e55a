/*
 * Runs the scene's task button and its badge. createTaskIcon() connects it to the button and to
 * the controller's count of finishable tasks; each count that arrives goes to setOpenTaskState(),
 * which updates the badge, while clicks go out through signalTaskIconClick().
 */
#include "town/task_popup/task_icon.h"

#include "core/subjects/root_subject_context.h"
#include "game/content/tasks/i_task_controller.h"
#include "platform/engine/game_object.h"
#include "platform/ui/sprite.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "shell/widgets/attention_icon.h"
#include "shell/widgets/gg_button.h"

namespace bw {

void TaskIcon::start() {
    if (TutorialArrowWidget* tutorialArrow = arrow.get()) tutorialArrow->setVisible(false);
}

void TaskIcon::createTaskIcon(ITaskController& controller) {
    // The flag keeps a repeated call from adding a second click listener, and it is set only when
    // a button was found, so a later call can try again.
    if (!listening_) {
        if (auto* button = gameObject().getComponent<GGButton>()) {
            listening_ = true;
            button->signalOnClick().addListener([self = engine::Ref<TaskIcon>(this)] {
                if (TaskIcon* icon = self.get()) icon->buttonClick();
            });
        }
    }
    // The subscription is tied to this context, so one is created when the template brought none.
    if (!context) context = gameObject().addComponent<RootSubjectContext>();
    ISubjectContext* subscriptions = context.get();
    controller.readyToFinishMapTasks().subscribe(
        subscriptions,
        [self = engine::Ref<TaskIcon>(this)](const std::int32_t& count) {
            if (TaskIcon* icon = self.get()) icon->setOpenTaskState(count);
        },
        false);
}

void TaskIcon::buttonClick() {
    if (hookOnClick) {
        // The hook is moved out and cleared before it runs, so it fires once and may set a new
        // hook without that being wiped afterwards.
        CallbackVoid hook = std::move(hookOnClick);
        hookOnClick = nullptr;
        hook();
    }
    signalTaskIconClick_.invoke();
    hideArrow();
}

void TaskIcon::hideArrow() {
    if (TutorialArrowWidget* tutorialArrow = arrow.get()) tutorialArrow->setVisible(false);
}

void TaskIcon::setOpenTaskState(int readyToFinish) {
    if (readyToFinish <= 0) {
        hideTaskAttentionIcon();
        return;
    }
    showTaskAttentionIcon();
    if (AttentionIcon* badge = taskAttentionIcon.get()) badge->setNumber(readyToFinish);
}

void TaskIcon::showTaskAttentionIcon() {
    if (AttentionIcon* badge = taskAttentionIcon.get()) badge->gameObject().setActive(true);
}

void TaskIcon::hideTaskAttentionIcon() {
    if (AttentionIcon* badge = taskAttentionIcon.get()) badge->gameObject().setActive(false);
}

void TaskIcon::setBackground(std::string_view sprite) {
    if (auto* image = gameObject().getComponent<ui::Sprite>()) image->setSprite(std::string(sprite));
}

}  // namespace bw
