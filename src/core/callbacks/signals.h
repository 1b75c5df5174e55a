/*
 * Gives common event signatures class types of their own, which can be forward-declared.
 */
#pragma once

#include <cstdint>

#include "core/callbacks/engine_event.h"

namespace bw {

class SignalVoid : public EngineEvent<> {};
class SignalInt : public EngineEvent<std::int32_t> {};
class SignalLong : public EngineEvent<std::int64_t> {};

}  // namespace bw
