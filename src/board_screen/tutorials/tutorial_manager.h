#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board_screen/scene/merge_level_scene.h"
#include "core/json/json_array.h"
#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "platform/engine/routine.h"
#include "server/holders/local_api.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The tutorials. So far no tutorial becomes active: the start-up routine ends at once. Until the player has
// finished the first map task's lesson, the game starts on the main board.
class TutorialManager : public AsyncManager<TutorialManager> {
public:
    static constexpr const char* FIRST_MAP_TASK_COMPLETED = "First-Map-Task-Completed";

    engine::Routine init() override { co_return; }

    // Notifies only on change; true while a tutorial is the active one.
    BehaviorSubject<bool>& tutorialActive() { return tutorialActive_; }
    void stopActiveTutorial() { tutorialActive_.setValue(false); }

    static bool isFinished(const std::string& tutorialId) {
        if (!LocalApi::hasInstance()) return false;
        const MergePlayerPtr& player = LocalApi::Instance().currentPlayer();
        if (!player || !player->tutorialStatuses) return false;
        const std::vector<std::string> finished =
            JSONArray::readString(player->tutorialStatuses->json().getArray("finishedTutorials"));
        return std::find(finished.begin(), finished.end(), tutorialId) != finished.end();
    }

    // The first scene's task when a tutorial starts the game: the main board while the first map task's
    // lesson is unfinished; none otherwise (the town opens).
    ILoadingTaskV2Ptr redirectOnStart() {
        if (isFinished(FIRST_MAP_TASK_COMPLETED)) return nullptr;
        const std::optional<MergeLevelScene::Params> params = MergeLevelScene::mainBoardParams();
        if (!params) return nullptr;
        return MergeLevelScene::getLoadingTask(*params, nullptr);
    }

private:
    BehaviorSubject<bool> tutorialActive_{false};
};

}  // namespace bw
