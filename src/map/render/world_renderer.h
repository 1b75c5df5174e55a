#pragma once

#include <memory>

#include "core/callbacks/engine_event.h"
#include "map/world_state_info.h"
#include "platform/engine/component.h"
#include "shell/loading/legacy/loading_task.h"

namespace bw {

// The map view of a scene: draws the town for a world state. This form keeps the scene's calls and draws
// nothing.
class WorldRenderer : public engine::Component {
public:
    IWorldStateInfo* worldState() const { return worldState_.get(); }
    void setWorldState(std::shared_ptr<IWorldStateInfo> stateInfo);
    bool areClicksAllowed() const { return areClicksAllowed_; }

    // Sets the world state, then answers the drawing task.
    LoadingTaskPtr getDrawAllWorldLoadingTask(std::shared_ptr<IWorldStateInfo> stateInfo);
    // The scenes call it when a pop-up opens.
    void onWindowOpened() {}
    // Destroys the renderer's object.
    void destroyCompletely();

    EngineEvent<bool>& signalHideSceneUI() { return signalHideSceneUI_; }

private:
    std::shared_ptr<IWorldStateInfo> worldState_;
    bool areClicksAllowed_ = true;
    EngineEvent<bool> signalHideSceneUI_;
};

}  // namespace bw
