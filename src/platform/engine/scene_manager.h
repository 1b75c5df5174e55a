#pragma once

#include "platform/engine/scene.h"
#include "platform/engine/scene_load_operation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw::engine {

class GameObject;

// Fills a scene: the engine has made the root object (named after the scene); the builder adds its
// components and children. Further objects created without a parent while it runs join the same scene.
using SceneBuilder = std::function<void(GameObject& root)>;

// Scenes by name. Builders are registered at start-up; loading runs a builder and makes a scene of it.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A second registration of a name replaces the first.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;

    // Builds the scene now, after unloading every loaded scene except the surviving one, and makes it the
    // active scene. An unknown name or a failing builder is logged and answers none.
    Scene* loadScene(const std::string& name);
    // Loads the scene additively over several frames (see SceneLoadOperation); the active scene stays.
    // An unknown name gives an operation that has failed at once (also logged).
    std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);
    // Destroys the scene's objects at the next flush; false for the surviving scene or an unloaded one.
    bool unloadScene(Scene& scene);

    // Where new root objects go; after the active scene is unloaded, the last loaded scene (or a new empty
    // one) takes its place.
    Scene& activeScene() const { return *active_; }
    void setActiveScene(Scene& scene);
    Scene& persistentScene() const { return *persistent_; }
    // The first loaded scene with this name, or none.
    Scene* sceneByName(std::string_view name) const;
    std::vector<Scene*> loadedScenes() const;

    // Engine use: the scene that receives new root objects (and whether it is being built); the frame's
    // step of additive loads; destroying every object at shutdown.
    Scene& sceneForNewRoots() const;
    bool isBuilding() const { return !building_.empty(); }
    void advanceLoads(std::int64_t frame);
    void destroyAll();

private:
    Scene& makeScene(std::string name);
    // Runs the builder into a new scene; none after a failure (logged, the partial scene unloaded).
    Scene* build(const std::string& name);
    void unload(Scene& scene);

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // kept after unloading, so Scene pointers never dangle
    std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
    std::vector<Scene*> building_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    int nextHandle_ = 1;
};

}  // namespace bw::engine
