#pragma once

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "platform/engine/routine.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The tutorials. So far no tutorial becomes active: the start-up routine ends at once and the first scene is
// the town's.
class TutorialManager : public AsyncManager<TutorialManager> {
public:
    engine::Routine init() override { co_return; }

    // Notifies only on change; true while a tutorial is the active one.
    BehaviorSubject<bool>& tutorialActive() { return tutorialActive_; }
    void stopActiveTutorial() { tutorialActive_.setValue(false); }
    // The first scene's task when a tutorial starts the game; none.
    ILoadingTaskV2Ptr redirectOnStart() { return nullptr; }

private:
    BehaviorSubject<bool> tutorialActive_{false};
};

}  // namespace bw
