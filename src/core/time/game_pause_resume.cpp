#include "core/time/game_pause_resume.h"

namespace bw {

Subject<>& GamePauseResume::onGamePause() {
    static Subject<> subject;  // Instance storage (core/runtime/singleton.h).
    return subject;
}

Subject<>& GamePauseResume::onGameResume() {
    static Subject<> subject;  // Instance storage (core/runtime/singleton.h).
    return subject;
}

}  // namespace bw
