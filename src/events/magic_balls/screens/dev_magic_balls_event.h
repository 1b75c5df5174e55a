#pragma once

#if BW_DEV_BUILD

#include <cstdint>
#include <memory>

#include "events/magic_balls/magic_balls_event_manager.h"

namespace bw {

// Development builds with the league's switch named in "dev.features": a three-day league that the game server
// seems to describe from the first use on (event 1), which the player takes part in with 120 balls; it is
// finished once its end has passed. Its league is the stored one; with none stored, 11 rivals that put the
// player 7th are stored first. The manager is made with its league read.
class DevMagicBallsEvent final : public MagicBallsEventManager {
public:
    static constexpr std::int32_t kEventId = 1;
    static constexpr std::int32_t kBalls = 120;
    static constexpr std::int64_t kLengthMs = 3 * 24 * 3'600'000LL;

    static constexpr std::int32_t kLeagueSize = 12;
    static constexpr std::int32_t kOwnPlace = 7;

    static std::shared_ptr<MagicBallsEventManager> make();
    // kLeagueSize - 1 rivals around the player's kBalls that put the player at kOwnPlace.
    static MagicBallsPlayerContainer developmentLeague();
    // Stores the development league and has the current manager read it.
    static void storeLeague();

    bool isActiveForPlayer() const override { return true; }
    std::int32_t getEventId() const override;
    std::int32_t getCorrectBallsCount() const override { return kBalls; }
    bool isEventFinished() const override;
};

}  // namespace bw

#endif
