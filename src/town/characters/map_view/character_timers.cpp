#include "town/characters/map_view/character_timers.h"

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace bw {
namespace {

// Hosts the delayed calls of the characters on their map view's object.
class CharacterTimerHost : public engine::Component {};

engine::Routine delayedCall(double seconds, std::function<void()> call) {
    co_await engine::WaitSeconds{seconds};
    call();
}

}  // namespace

engine::Component& characterRoutineHost(engine::GameObject& host) {
    auto* timers = host.getComponent<CharacterTimerHost>();
    return timers ? *timers : *host.addComponent<CharacterTimerHost>();
}

void runAfterSeconds(engine::GameObject& host, double seconds, std::function<void()> call) {
    characterRoutineHost(host).startRoutine(delayedCall(seconds, std::move(call)));
}

}  // namespace bw
