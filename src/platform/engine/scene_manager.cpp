/*
 * Creates scenes by running registered builders, either at once or through load operations that
 * advanceLoads() moves on frame by frame. Both ways go through build(), which keeps the scene on
 * the building_ stack so that new parentless objects land in it. Unloading only marks a scene and
 * requests destruction of its roots; the Scene object stays in scenes_. active_ and persistent_
 * are set by the constructor and are not null afterwards.
 */
#include "platform/engine/scene_manager.h"

#include "platform/async/fire_and_forget.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

#include <fmt/format.h>
#include <algorithm>

namespace bw::engine {
namespace {

constexpr float kActivationReadyProgress = 0.9f;
// Progress gained per frame: a load is ready for activation after three frames.
constexpr float kProgressPerFrame = 0.3f;
constexpr const char* kUntitledScene = "Untitled";
constexpr const char* kPersistentScene = "DontDestroyOnLoad";

std::string unknownSceneError(const std::string& name) {
    return fmt::format("Scene '{}' can't be loaded: no scene of that name is registered", name);
}

}  // namespace

SceneManager::SceneManager() {
    persistent_ = &makeScene(kPersistentScene);
    active_ = &makeScene(kUntitledScene);
}

SceneManager::~SceneManager() = default;

Scene& SceneManager::makeScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(nextHandle_++, std::move(name)));
    return *scenes_.back();
}

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

// The name must be registered, since the lookup result is used unchecked; callers test hasScene()
// first.
Scene* SceneManager::build(const std::string& name) {
    SceneBuilder builder = builders_.find(name)->second;  // a copy: the builder may register scenes
    Scene& scene = makeScene(name);
    // Pushed before the root is created, because sceneForNewRoots() picks the top of this stack.
    building_.push_back(&scene);
    GameObject* root = GameObject::create(name);
    try {
        builder(*root);
    } catch (...) {
        // Popped on the failure path too, or later root objects would still be sent to this
        // abandoned scene.
        building_.pop_back();
        Log::exception(fmt::format("[SceneManager] Building scene '{}' failed: {}", name,
                                   async::describeException(std::current_exception())));
        unload(scene);
        return nullptr;
    }
    building_.pop_back();
    // Suspension is lifted only after the whole builder has succeeded, so components don't become
    // live in a half-built scene.
    for (GameObject* object : scene.rootObjects()) object->setSuspended(false);
    return &scene;
}

Scene* SceneManager::loadScene(const std::string& name) {
    // Checked before anything is unloaded, so a mistyped name leaves the current scenes alone. A
    // builder that fails later does not: the old scenes are already unloaded by then.
    if (!hasScene(name)) {
        Log::error("[SceneManager] " + unknownSceneError(name));
        return nullptr;
    }
    for (Scene* scene : loadedScenes()) {
        if (scene != persistent_) unload(*scene);
    }
    Scene* scene = build(name);
    if (scene) active_ = scene;
    return scene;
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneLoadOperation>(name, Engine::current().time().frameCount());
    if (!hasScene(name)) {
        std::string error = unknownSceneError(name);
        Log::error("[SceneManager] " + error);
        operation->fail(std::move(error));
        return operation;
    }
    loads_.push_back(operation);
    return operation;
}

void SceneManager::advanceLoads(std::int64_t frame) {
    // A builder may call loadSceneAsync() and grow loads_. The fixed count leaves such loads for
    // the next call, and the shared_ptr copy below survives a reallocation.
    const std::size_t count = loads_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<SceneLoadOperation> operation = loads_[i];
        if (operation->done_ || frame <= operation->startFrame_) continue;
        // A load started on frame 10 skips that frame, then reaches 0.3 on frame 11, 0.6 on 12 and
        // 0.9 on 13, where it can activate in the same call. The min() also cuts off float
        // rounding above 0.9.
        if (operation->progress_ < kActivationReadyProgress) {
            operation->progress_ = std::min(kActivationReadyProgress, operation->progress_ + kProgressPerFrame);
            if (operation->progress_ < kActivationReadyProgress) continue;
        }
        // A load held back stays in loads_ and is asked again on each call.
        if (!operation->allowActivation_) continue;
        if (!hasScene(operation->sceneName_)) {
            std::string error = unknownSceneError(operation->sceneName_);
            Log::error("[SceneManager] " + error);
            operation->fail(std::move(error));
            continue;
        }
        Scene* scene = build(operation->sceneName_);
        if (scene) {
            operation->finish(scene);
        } else {
            operation->fail(fmt::format("Building scene '{}' failed", operation->sceneName_));
        }
    }
    // Ended operations leave the list, but a caller holding the shared_ptr can still read the
    // result.
    std::erase_if(loads_, [](const auto& operation) { return operation->done_; });
}

bool SceneManager::unloadScene(Scene& scene) {
    if (&scene == persistent_ || !scene.loaded_) return false;
    unload(scene);
    return true;
}

void SceneManager::unload(Scene& scene) {
    // Marked first, so that loadedScenes() below no longer offers this scene as its own
    // replacement.
    scene.loaded_ = false;
    ObjectLifecycle& lifecycle = Engine::current().lifecycle();
    for (GameObject* root : scene.rootObjects()) lifecycle.requestDestroy(*root);
    if (active_ != &scene) return;
    auto loaded = loadedScenes();
    // Searches from the newest scene back. With the persistent scene, A and B loaded, unloading an
    // active B makes A active.
    auto last = std::find_if(loaded.rbegin(), loaded.rend(), [this](Scene* s) { return s != persistent_; });
    active_ = last != loaded.rend() ? *last : &makeScene(kUntitledScene);
}

void SceneManager::setActiveScene(Scene& scene) {
    if (scene.loaded_ && &scene != persistent_) active_ = &scene;
}

// Additive loads can give several scenes one name; creation order decides between them.
Scene* SceneManager::sceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->loaded_ && scene->name_ == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        if (scene->loaded_) loaded.push_back(scene.get());
    }
    return loaded;
}

// Builds can nest when a builder loads another scene, so the innermost one receives the object.
Scene& SceneManager::sceneForNewRoots() const {
    return building_.empty() ? *active_ : *building_.back();
}

void SceneManager::destroyAll() {
    ObjectLifecycle& lifecycle = Engine::current().lifecycle();
    // Passes repeat for objects made by onDestroy callbacks in scenes already emptied.
    constexpr int kPasses = 16;
    bool destroyedAny = true;
    for (int pass = 0; pass < kPasses && destroyedAny; ++pass) {
        destroyedAny = false;
        // The size is read anew each time because destruction callbacks may add scenes.
        for (std::size_t i = 0; i < scenes_.size(); ++i) {
            Scene& scene = *scenes_[i];
            // Ends only because destroyNow() takes the object out of roots_. Reading back() afresh
            // also copes with roots added or removed by callbacks.
            while (!scene.roots_.empty()) {
                lifecycle.destroyNow(*scene.roots_.back());
                destroyedAny = true;
            }
        }
    }
}

}  // namespace bw::engine
