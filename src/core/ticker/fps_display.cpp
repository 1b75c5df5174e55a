/*
 * Smooths the unscaled frame time and formats it as milliseconds and frames per second.
 */
#include "core/ticker/fps_display.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

#include <fmt/format.h>

namespace bw {

void FPSDisplay::start() {
    if (engine::Engine::current().application().isDevelopmentBuild()) {
        gameObject().dontDestroyOnLoad();
    } else {
        gameObject().setActive(false);
    }
}

void FPSDisplay::update() {
    // Closes a tenth of the gap per update: from 0, with steady frames of 0.02 s, the value goes
    // to 0.002 and then 0.0038.
    deltaTime_ += (engine::Engine::current().time().unscaledDeltaTime() - deltaTime_) * kSmoothing;
}

std::string FPSDisplay::formatText(float deltaTime) {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}

}  // namespace bw
