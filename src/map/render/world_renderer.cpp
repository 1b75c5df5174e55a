/*
 * Keeps the world state it is handed and answers a skip-frame task where drawing would be.
 */
#include "map/render/world_renderer.h"

#include "platform/engine/game_object.h"
#include "shell/loading/legacy/loading_task_routine_simple.h"

namespace bw {

void WorldRenderer::setWorldState(std::shared_ptr<IWorldStateInfo> stateInfo) {
    worldState_ = std::move(stateInfo);
    // Taken once here, so a later change inside the state shows only after another call; no state
    // means clicks are allowed.
    areClicksAllowed_ = worldState_ ? worldState_->areClicksAllowed() : true;
}

LoadingTaskPtr WorldRenderer::getDrawAllWorldLoadingTask(std::shared_ptr<IWorldStateInfo> stateInfo) {
    setWorldState(std::move(stateInfo));
    return LoadingTaskRoutineSimple::createSkipFrame();
}

void WorldRenderer::destroyCompletely() {
    engine::destroy(&gameObject());
}

}  // namespace bw
