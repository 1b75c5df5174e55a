#pragma once

#include <cstdint>

#include "core/callbacks/callback_types.h"

namespace bw {

class MergeGameRunner;

// What the board lessons' scheduling reads of the game outside the board: the main world's progress, the
// player's level and energy, the active scene, and the timers it waits on. The start-up installs the game's.
class IBoardTutorialWorld {
public:
    virtual ~IBoardTutorialWorld() = default;
    virtual std::int32_t doneMapTasks() const = 0;
    virtual std::int32_t mapTasksReadyToFinish() const = 0;
    virtual bool isBoardTaskActive(std::int32_t chain, std::int32_t task) const = 0;
    virtual bool hasBoardTaskReadyToFinish() const = 0;
    virtual std::int32_t doneMainBoardTasks() const = 0;
    virtual std::int32_t playerLevel() const = 0;
    virtual std::int32_t energy() const = 0;
    // Whether the runner's board scene is the active scene.
    virtual bool isBoardSceneActive(const MergeGameRunner& runner) const = 0;
    // Calls back after that many seconds unless the runner has ended by then.
    virtual void after(MergeGameRunner& runner, double seconds, CallbackVoid callback) = 0;
};

class BoardTutorialWorld {
public:
    // None while nothing is installed: the scheduling then starts nothing.
    static IBoardTutorialWorld* current();
    // Not owned; nullptr uninstalls.
    static void install(IBoardTutorialWorld* world);
};

}  // namespace bw
