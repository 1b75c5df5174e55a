#pragma once

#include <string>
#include <vector>

#include "game/content/tasks/i_task.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "shell/popups/pop_up.h"

namespace bw {

class CandyButton;
class IMergeTableController;
class ITaskController;
class ITaskPopUpScene;
class MergeItemPrizeViewer;
class MergeItemRequirementViewer;
class SceneFlyAnimationViewer;
class StateLayout;

namespace engine {
class GameObject;
}

namespace ui {
class Label;
}

// One task with its required items (what the board holds of each), its prizes and a Do button, which finishes
// it as the task pop-up does: its prizes fly to the scene, then the task model completes it.
class OneTaskPopUp : public PopUp {
public:
    static constexpr const char* kScene = "OneTaskPopUp";

    // Opens the pop-up over the active scene; `callback` gets it after init (none when it did not open).
    static void createPopUp(ITaskPopUpScene& scene, ITaskPtr task, Callback<OneTaskPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);
    // Builds the pop-up's object tree under `root` and answers it.
    static OneTaskPopUp& buildLayout(engine::GameObject& root);

    void init(ITaskPopUpScene& scene, ITaskPtr task);
    // Hands the task to the task model; a task that cannot be finished shows its message.
    void onDoClick();
    const ITaskPtr& task() const { return task_; }

    engine::Ref<StateLayout> prizesLayout;
    engine::Ref<StateLayout> requirementsLayout;
    // Holds the requirement viewers; hidden for a task that asks for no item.
    engine::Ref<engine::GameObject> requirementsRow;
    engine::Ref<StateLayout> buttonMode;
    engine::Ref<SceneFlyAnimationViewer> animationPanel;
    engine::Ref<ui::Label> taskNameLabel;
    engine::Ref<CandyButton> doItButton;
    std::string soundStartTask;
    std::vector<engine::Ref<MergeItemRequirementViewer>> requirementViewers;
    std::vector<engine::Ref<MergeItemPrizeViewer>> prizeViewers;

protected:
    void start() override;

private:
    // The prizes fly to the scene; then the task is completed and the pop-up hides.
    void finishStep();

    ITaskPtr task_;
    ITaskPopUpScene* taskPopUpScene_ = nullptr;
    ITaskController* worldTaskController_ = nullptr;
    IMergeTableController* tableController_ = nullptr;
};

}  // namespace bw
