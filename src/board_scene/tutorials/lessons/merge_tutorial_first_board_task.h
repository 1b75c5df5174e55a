#pragma once

#include "board_scene/tutorials/merge_level_tutorial.h"
#include "core/callbacks/engine_event.h"
#include "game/content/tasks/i_task.h"
#include "platform/engine/ref.h"

namespace bw {

class GGButton;
class TasksView;

// The board-task lesson: the item a ready task needs, then the task row's complete button.
class MergeTutorial_FirstBoardTask : public MergeLevelTutorial {
public:
    static constexpr float kItemRadiusCells = 1.5f;
    static constexpr float kButtonRadiusCells = 3.0f;
    static constexpr float kArrowSize = 200.0f;
    static constexpr float kArrowOffsetX = 200.0f;

    MergeTutorial_FirstBoardTask(MergeGameRunner& scene, TutorialProgress& progress, bool isFirstTask);
    void start();
    // The first board task of the main world ready to finish; none.
    static IBoardTaskPtr getBoardTask();

protected:
    void actionsOnEnd() override;

private:
    void nextStep();
    void step1();
    void step2();
    void moveToStep2();
    void moveToStep3();
    void dropButtonListener();

    bool isFirstTask_;
    engine::Ref<TasksView> tasksView_;
    engine::Ref<GGButton> completeButton_;
    EngineEvent<>::ListenerId completeListener_ = 0;
};

}  // namespace bw
