#pragma once

#include <string_view>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "core/subjects/child_subject_context.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

class AttentionIcon;
class ITaskController;
class TutorialArrowWidget;

// The scene's task button: opens the task pop-up and carries a badge with the number of tasks that are
// ready to finish.
class TaskIcon : public engine::Component {
public:
    // Follows the controller's ready-to-finish count in `context` and listens to the button on this object.
    void createTaskIcon(ITaskController& controller);
    // Runs the one-shot hook, raises signalTaskIconClick, hides the arrow.
    void buttonClick();
    void hideArrow();
    // 0 or less hides the badge; otherwise it shows the number.
    void setOpenTaskState(int readyToFinish);
    void showTaskAttentionIcon();
    void hideTaskAttentionIcon();
    void setBackground(std::string_view sprite);

    SignalVoid& signalTaskIconClick() { return signalTaskIconClick_; }

    // Parts set on the template; each may be missing.
    engine::Ref<AttentionIcon> taskAttentionIcon;
    engine::Ref<TutorialArrowWidget> arrow;
    engine::Ref<ChildSubjectContext> context;
    CallbackVoid hookOnClick;

protected:
    // The tasks arrow shows only when the tutorials ask for it, which none does yet.
    void start() override;

private:
    SignalVoid signalTaskIconClick_;
    bool listening_ = false;
};

}  // namespace bw
