#pragma once

#include "platform/engine/routine.h"

namespace bw {

// Starts a routine on the ticker object, which survives scene changes; its first step runs now.
engine::RoutineId startTickerRoutine(engine::Routine routine);

}  // namespace bw
