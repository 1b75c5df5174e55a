#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bw::engine {

class GameObject;

// A loaded scene: a name and its root objects. The scene manager owns scenes, each root object belongs to
// one; the scene that survives scene changes is named "DontDestroyOnLoad".
class Scene {
public:
    Scene(int handle, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    // False once unloaded (its objects are destroyed at the next flush).
    bool isLoaded() const { return loaded_; }

    std::size_t rootCount() const { return roots_.size(); }
    std::vector<GameObject*> rootObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class ObjectLifecycle;

    int handle_;
    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace bw::engine
