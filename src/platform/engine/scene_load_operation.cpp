/*
 * Records how a scene load ended, setting the result fields before completing the task so that
 * code resumed by completion() already sees isDone() together with scene() or error().
 */
#include "platform/engine/scene_load_operation.h"

#include <stdexcept>

namespace bw::engine {

SceneLoadOperation::SceneLoadOperation(std::string sceneName, std::int64_t startFrame)
    : sceneName_(std::move(sceneName)), startFrame_(startFrame) {}

void SceneLoadOperation::finish(Scene* scene) {
    scene_ = scene;
    progress_ = 1.0f;
    done_ = true;
    completion_.trySetResult();
}

void SceneLoadOperation::fail(std::string error) {
    error_ = std::move(error);
    done_ = true;
    completion_.trySetException(std::make_exception_ptr(std::runtime_error(error_)));
}

}  // namespace bw::engine
