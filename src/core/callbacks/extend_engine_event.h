#pragma once

#include "core/callbacks/engine_event.h"

namespace bw::ExtendEngineEvent {

// Fires other each time ev fires, for as long as ev lives; once other is gone the forwarding does
// nothing.
inline void AddListener(EngineEvent<>& ev, const EngineEvent<>& other) {
    ev.addListener(other.invoker());
}

}  // namespace bw::ExtendEngineEvent
