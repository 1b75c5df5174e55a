#pragma once

#include <functional>
#include <vector>

#include "game/content/tasks/i_task.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bw {

class IMergeTableController;
class ITaskController;
class MergeItemPrizeViewer;
class TaskPopUp;
class PanelFade;

namespace engine {
class GameObject;
}

// The base of one row of the task pop-up: a component on the row's template.
class TaskOneRow : public engine::Component {
public:
    using ClickHandler = std::function<void(const ITaskPtr& task)>;

    static constexpr float kArriveSeconds = 1.0f;
    static constexpr float kRemoveDelaySeconds = 0.3f;
    static constexpr float kRemoveFadeSeconds = 0.5f;

    virtual void onInit() {}
    virtual void setIsActiveTask(bool active) = 0;
    virtual void prepareToRemove(const ITaskPtr& task) = 0;
    virtual void createRow(IMergeTableController* board, ITaskController& controller, const ITaskPtr& task) = 0;

    // Fades the row in from transparent.
    void arriveAnimation();
    // Fades the row out after a pause, then destroys its object.
    void removeTask();

    // The row's visual root, faded in and out.
    engine::Ref<PanelFade> node;
    std::vector<engine::Ref<MergeItemPrizeViewer>> prizeViewers;
    // Where spent coins fly to; none skips their flight.
    engine::Ref<engine::GameObject> coinsDestination;
    engine::Ref<TaskPopUp> parent;
    ClickHandler onDoClick;

private:
    static engine::Routine removeRoutine(engine::Ref<TaskOneRow> row);
};

}  // namespace bw
