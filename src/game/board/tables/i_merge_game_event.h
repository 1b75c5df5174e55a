#pragma once

#include <cstdint>
#include <memory>

#include "core/callbacks/callback_types.h"

namespace bw {

// Where a board event's route is started from.
enum class MergeRoutePlacement : std::int32_t {
    OnSceneOpen = 0,
    OnStickerClick = 1,
    OnTaskPopUpClick = 2,
    OnTimeUp = 3,
    OnEventStart = 4,
};

// A live event with a board of its own, as the board's screens see it.
class IMergeGameEvent {
public:
    virtual ~IMergeGameEvent() = default;

    // Runs the event's route for the placement, then the callback.
    virtual void startEventRoute(MergeRoutePlacement placement, CallbackVoid callback) = 0;
    // Shows the event's how-to-play, then calls onClose.
    virtual void showEventHowToPlay(CallbackVoid onClose) = 0;
};

using IMergeGameEventPtr = std::shared_ptr<IMergeGameEvent>;

}  // namespace bw
