#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The weekend tournament. So far only its start-up step.
class WeekendTournamentManager : public Manager<WeekendTournamentManager> {
public:
    void init() override {}
};

}  // namespace bw
