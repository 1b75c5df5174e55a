#pragma once

#include "events/framework/i_merge_event.h"
#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"

namespace bw {

class BackwardTimer;
class GGButton;
class TaskPopUp;
struct MergeSceneTheme;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// An active board event's row in a task pop-up: its name, its countdown and a play button to its board.
class MergeEventPromoRow : public engine::Component {
public:
    // When the countdown ends the pop-up hides and the events' manager raises its time-up with the event; play
    // hides the pop-up and runs the event's task-pop-up route.
    void init(const IMergeEventPtr& event, TaskPopUp& popUp);
    // The theme's row background and, unless white, its text colour.
    void setTheme(const MergeSceneTheme& theme);

    static void registerTemplates(engine::ObjectTemplates& templates);

    engine::Ref<BackwardTimer> eventTimer;
    engine::Ref<ui::Label> eventName;
    engine::Ref<GGButton> playButton;
    engine::Ref<ui::Sprite> background;
};

// The main world's extra task source that shows a promotion row for each active board event in the task pop-up;
// it offers no task of its own.
class ActiveMergeEventsTaskController : public IExtraTaskController {
public:
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeBoardTasks() override { return activeBoardTasks_; }
    std::int32_t getDoneTasks(TaskType /*taskType*/) const override { return 0; }
    void finishTask(const ITaskPtr& /*task*/) override {}
    bool canFinishTask(const ITask& /*task*/) const override { return false; }
    void init(ISubjectContext& /*context*/, ITaskController& /*taskController*/) override {}
    // None: the events show as rows, not tasks.
    std::vector<ITaskPtr> getActiveTasks() override { return {}; }
    // One row per active event, in the manager's order.
    void onPopUpOpened(TaskPopUp& popUp) override;

private:
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>> activeBoardTasks_;
};

}  // namespace bw
