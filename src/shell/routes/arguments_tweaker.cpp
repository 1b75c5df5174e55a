#include "shell/routes/arguments_tweaker.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {
namespace {

PerEngineState<engine::Ref<ArgumentsTweaker>> instance;

}  // namespace

ArgumentsTweaker* ArgumentsTweaker::Instance() {
    return instance.get().get();
}

void ArgumentsTweaker::setInstance(ArgumentsTweaker* tweaker) {
    instance.get() = tweaker;
}

void ArgumentsTweaker::start() {
    gameObject().dontDestroyOnLoad();
    setInstance(this);
}

}  // namespace bw
