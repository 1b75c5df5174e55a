#include "platform/engine/engine_time.h"

namespace bw::engine {

void Time::beginFrame(double unscaledDeltaSeconds, double realtimeSinceStartup) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDeltaSeconds > 0.0 ? unscaledDeltaSeconds : 0.0;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    realtimeSinceStartup_ = realtimeSinceStartup;
}

}  // namespace bw::engine
