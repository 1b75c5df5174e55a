#pragma once

#include <string>

#include "platform/engine/component.h"

namespace bw {

// The component on the first scene's launcher object: sets up process-wide state once, starts the
// start-up tree and removes its object.
class Launcher : public engine::Component {
public:
    // The shortest background pause after which server time must be confirmed again.
    static constexpr std::int64_t kMinPauseTimeTillBackendUpdateMs = 300'000;

    // Once per process: culture, crash-report fields, time settings, the server-time manager, then the
    // start-up tree in the loading scene.
    static void initGame();
    // Set when a launcher object is created: extra cameras of scenes remove themselves.
    static bool disableCameras();
    // The device culture's name ("en-US"), or "" for the invariant culture.
    static std::string cultureName();

protected:
    void awake() override;
};

}  // namespace bw
