#pragma once

#include "core/subjects/subject.h"

namespace bw {

// The application's pause and resume, republished to the game after the server-time handling.
class GamePauseResume {
public:
    static Subject<>& onGamePause();
    static Subject<>& onGameResume();
};

}  // namespace bw
