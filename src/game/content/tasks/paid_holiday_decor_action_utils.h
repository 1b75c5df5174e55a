#pragma once

#include <cstdint>

#include "game/content/tasks/ser_task.h"

namespace bw {

class Player;

// The ids of holiday decorations and what the player paid for. Nothing is bought in this build.
struct PaidHolidayDecorActionUtils {
    static constexpr std::int32_t DEFAULT_DECOR_SERVER_ID = SerTask::ServerId_Done;
    static constexpr std::int32_t MIN_PAID_HOLIDAY_DECOR_SERVER_ID = SerTask::ServerId_FirstHolidayDecor;

    static bool isDefaultHolidayDecor(std::int32_t serverId) { return serverId == DEFAULT_DECOR_SERVER_ID; }
    static bool isHolidayDecor(std::int32_t serverId) { return serverId >= MIN_PAID_HOLIDAY_DECOR_SERVER_ID; }
    static bool hasPlayerPaidHolidayDecor(const Player* /*player*/, std::int32_t /*taskId*/,
                                          std::int32_t /*serverId*/) {
        return false;
    }
};

}  // namespace bw
