/*
 * Starts routines on one shared host component that persistentComponent makes on demand.
 */
#include "shell/loading/ticker_routines.h"

#include "platform/engine/component.h"
#include "shell/loading/persistent_component.h"

namespace bw {

namespace {

// Adds nothing to Component; its own type gives persistentComponent a separate static instance.
class TickerRoutineHost final : public engine::Component {};

}  // namespace

engine::RoutineId startTickerRoutine(engine::Routine routine) {
    return persistentComponent<TickerRoutineHost>("[LoadingTicker]").startRoutine(std::move(routine));
}

}  // namespace bw
