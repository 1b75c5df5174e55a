#pragma once

#include <memory>

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "shell/scenes/game_scene.h"

namespace bw {

// One showing of a launch prompt: the scene it runs on and the continuation of the launch, which every way
// out of the prompt reaches through end(); only the first end() calls it.
class PromptRun {
public:
    PromptRun(GameScene* scene, CallbackVoid continuation) : scene_(scene), continuation_(std::move(continuation)) {}

    static std::shared_ptr<PromptRun> make(GameScene* scene, CallbackVoid continuation) {
        return std::make_shared<PromptRun>(scene, std::move(continuation));
    }

    GameScene* scene() const { return scene_.get(); }
    // Calls the continuation when it is still held, then drops it and the scene.
    void end();
    // end() as a callback that keeps the run alive.
    static CallbackVoid ender(const std::shared_ptr<PromptRun>& run) {
        return [run] { run->end(); };
    }

private:
    engine::Ref<GameScene> scene_;
    CallbackVoid continuation_;
};

using PromptRunPtr = std::shared_ptr<PromptRun>;

}  // namespace bw
