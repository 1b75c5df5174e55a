#include "shell/routes/arguments_tweaker.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {
namespace {

engine::Ref<ArgumentsTweaker>& instance() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<engine::Ref<ArgumentsTweaker>> state;
    return state.get();
}

}  // namespace

ArgumentsTweaker* ArgumentsTweaker::Instance() {
    return instance().get();
}

void ArgumentsTweaker::setInstance(ArgumentsTweaker* tweaker) {
    instance() = tweaker;
}

void ArgumentsTweaker::start() {
    gameObject().dontDestroyOnLoad();
    setInstance(this);
}

}  // namespace bw
