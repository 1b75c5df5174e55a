#pragma once

#include <string>
#include <vector>

#include "board_scene/scene/tasks_view_widget.h"
#include "game/board/model/merge_item_location.h"
#include "game/content/tasks/i_task.h"
#include "platform/async/task.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"

namespace bw {

class TasksView;

// One requirement icon of a task row: its item, and a done mark while the board holds enough of it.
struct RequirementIcon {
    engine::Ref<engine::GameObject> root;
    engine::Ref<ui::Sprite> icon;
    engine::Ref<engine::GameObject> doneMark;
    std::string itemId;
    std::int32_t amount = 0;
};

// One board task row of the task panel: the asking character, the items asked for, the coin reward and the
// complete button, shown while the task can be finished.
class HeroSingleTaskWidget : public TasksViewWidget {
public:
    static constexpr const char* kTemplateName = "HeroTaskTemplate";
    static constexpr int kMaxRequirements = 3;
    static constexpr int kMaxPrizes = 2;

    engine::Ref<ui::Sprite> heroBackground;
    engine::Ref<GGButton> completeTaskButton;
    engine::Ref<ui::Label> labelCoinsPrize;
    engine::Ref<UTweenable> node;
    std::vector<RequirementIcon> requirementViewers;
    std::vector<engine::Ref<ui::Sprite>> prizeViewers;

    void init(TasksView& parent) override;
    void setTask(IBoardTaskPtr task);
    const std::string& taskId() const { return taskId_; }
    const IBoardTaskPtr& task() const { return task_; }
    // The task controller's priority of the task: 0 .. 10.
    int order() const override;
    bool canComplete() const;
    bool isAnimationRunning() const { return isAnimationRunning_; }

    // The complete button's action; false when the finish was refused.
    bool finishTask();
    void refreshLayout();
    // Shrinks the row away and destroys it.
    async::Task<> hide();

private:
    async::Task<> finishAnimation(std::vector<MergeItemLocation> locations);

    engine::Ref<TasksView> parent_;
    IBoardTaskPtr task_;
    std::string taskId_;
    bool isAnimationRunning_ = false;
};

}  // namespace bw
