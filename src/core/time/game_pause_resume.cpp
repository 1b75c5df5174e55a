#include "core/time/game_pause_resume.h"

namespace bw {

Subject<>& GamePauseResume::onGamePause() {
    static Subject<> subject;
    return subject;
}

Subject<>& GamePauseResume::onGameResume() {
    static Subject<> subject;
    return subject;
}

}  // namespace bw
