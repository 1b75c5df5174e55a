#pragma once

#include "core/runtime/manager.h"
#include "core/subjects/subject.h"
#include "game/board/tables/i_merge_game_event.h"

namespace bw {

// The board events. So far its start-up step and the subject the screens raise with an event whose countdown
// reached zero.
class MergeEventsManager : public Manager<MergeEventsManager> {
public:
    void init() override {}

    Subject<IMergeGameEventPtr>& signalOnEventTimeUp() { return signalOnEventTimeUp_; }

private:
    Subject<IMergeGameEventPtr> signalOnEventTimeUp_;
};

}  // namespace bw
