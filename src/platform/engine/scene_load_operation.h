#pragma once

#include "platform/async/completion_source.h"
#include "platform/async/task.h"

#include <cstdint>
#include <string>

namespace bw::engine {

class Scene;

// An additive scene load in progress. Progress rises over a few frames to 0.9 and stays there while
// activation is held back; once it is allowed, the next routine phase activates the scene (its builder runs
// and the root object's components get their creation callbacks) and the operation is done (progress 1).
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName, std::int64_t startFrame);

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // The activated scene, or none before activation or after a failure.
    Scene* scene() const { return scene_; }
    // Completes when the operation is done; faults with std::runtime_error(error()) when it failed.
    async::Task<> completion() const { return completion_.task(); }

private:
    friend class SceneManager;

    void finish(Scene* scene);
    void fail(std::string error);

    std::string sceneName_;
    std::int64_t startFrame_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::string error_;
    Scene* scene_ = nullptr;
    async::CompletionSource<> completion_;
};

}  // namespace bw::engine
