#pragma once

#include "platform/engine/component.h"

namespace bw {

// On a scene's camera object: while the launcher has cameras disabled (SceneLinks::disableCameras), a camera
// object that is not the main camera removes itself when it is created.
class OneCamera : public engine::Component {
public:
    bool mainCamera() const { return mainCamera_; }
    void setMainCamera(bool mainCamera) { mainCamera_ = mainCamera; }

protected:
    void awake() override;

private:
    bool mainCamera_ = false;
};

}  // namespace bw
