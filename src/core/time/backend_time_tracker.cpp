/*
 * Passes the application's pause and resume to the manager before emitting the signal, so
 * subscribers see the updated state; without a manager neither happens.
 */
#include "core/time/backend_time_tracker.h"

#include "core/time/backend_time_manager.h"
#include "core/time/game_pause_resume.h"

namespace bw {

void BackendTimeTracker::onApplicationPause(bool paused) {
    BackendTimeManager* manager = BackendTimeManager::Instance();
    if (!manager) return;
    if (paused) {
        manager->onGamePaused();
        GamePauseResume::onGamePause().emit();
    } else {
        manager->onGameResumed();
        GamePauseResume::onGameResume().emit();
    }
}

}  // namespace bw
