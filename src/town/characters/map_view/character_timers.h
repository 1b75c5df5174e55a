#pragma once

#include <functional>

namespace bw::engine {
class Component;
class GameObject;
}  // namespace bw::engine

namespace bw {

// Calls `call` after `seconds` of game time, hosted by `host` (the map view's object): the call is dropped when
// the host is destroyed or deactivated first. Callers check that their own objects still exist.
// The component of `host` that hosts the characters' routines (added on first use).
engine::Component& characterRoutineHost(engine::GameObject& host);

void runAfterSeconds(engine::GameObject& host, double seconds, std::function<void()> call);

}  // namespace bw
