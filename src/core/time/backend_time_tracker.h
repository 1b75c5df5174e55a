#pragma once

#include "platform/engine/component.h"

namespace bw {

// On the persistent "BackendTimeTracker" object: hands the application's pause and resume to the
// BackendTimeManager, then to GamePauseResume.
class BackendTimeTracker : public engine::Component {
protected:
    void onApplicationPause(bool paused) override;
};

}  // namespace bw
