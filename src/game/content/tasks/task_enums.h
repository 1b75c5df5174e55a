#pragma once

#include <cstdint>

namespace bw {

enum class TaskType : std::int32_t { WorldTask = 0, MainTask = 1, DailyTask = 2, DailyTimerTask = 3 };

// Where a controller's prize items go: the board's pending items or the task pop-up.
enum class TaskPrizesDestination : std::int32_t { PendingItems = 0, TasksPopUp = 1 };

// The character who asks for a board task; also the index of its portrait.
enum class BoardTaskHero : std::int32_t {
    HeroMain = 0,
    HeroMom = 1,
    HeroBusinessman = 2,
    HeroCafeWorker = 3,
    HeroHairSalon = 4,
    HeroFairSeller = 5,
    HeroTeacher = 6,
};

}  // namespace bw
