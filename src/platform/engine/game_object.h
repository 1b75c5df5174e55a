#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace bw::engine {

class Scene;

// A scene object: a named node of the scene tree with a transform, components and children. The engine
// owns it: a root object belongs to its scene, a child to its parent. Main thread only.
class GameObject final : public Object {
    struct Key {
        explicit Key() = default;
    };

public:
    // Creates an active object under `parent`, or as a root object of the scene being built (while a scene
    // builder runs) or else of the active scene.
    static GameObject* create(std::string name, GameObject* parent = nullptr);

    GameObject(Key, std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves the object under `parent` (last among its children), or to the roots of its scene for null.
    // The local transform is kept. Moving an object under itself or its descendant throws std::logic_error.
    void setParent(GameObject* parent);
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const { return children_.at(index).get(); }
    // The descendant at a path of child names separated by '/', or none.
    GameObject* find(std::string_view path) const;
    std::size_t siblingIndex() const;
    // Clamped to the sibling range.
    void setSiblingIndex(std::size_t index);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Scene& scene() const;
    // Moves this root object to the scene that survives scene changes; on a child it logs a warning.
    void dontDestroyOnLoad();
    bool survivesSceneChanges() const;
    bool isDestroyRequested() const { return destroyRequested_; }

    template <typename T, typename... Args>
    requires std::is_base_of_v<Component, T> T* addComponent(Args&&... args);

    template <typename T>
    T* getComponent() const;
    template <typename T>
    std::vector<T*> getComponents() const;
    // This object first, then its descendants depth-first; inactive objects only when asked.
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <typename T>
    T* getComponentInParent(bool includeInactive = false) const;

    std::size_t componentCount() const { return components_.size(); }
    Component* componentAt(std::size_t index) const { return components_.at(index).get(); }

private:
    friend class Component;
    friend class ObjectLifecycle;
    friend class ObjectTemplates;
    friend class SceneManager;

    // Where a new component finds its object while its constructor runs.
    static GameObject*& constructingOwner();
    void attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<GameObject>>& siblings() const;
    std::unique_ptr<GameObject> detach();
    // A suspended object is inactive in the hierarchy while a builder fills it; resuming activates it.
    void setSuspended(bool suspended);
    template <typename T, typename Visit>
    static bool visitComponents(const GameObject& object, bool includeInactive, Visit&& visit);

    std::string name_;
    Scene* scene_;  // roots only
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool suspended_ = false;  // while a builder fills it: inactive in the hierarchy
    bool destroyRequested_ = false;
    bool destroying_ = false;
};

template <typename T, typename... Args>
requires std::is_base_of_v<Component, T> T* GameObject::addComponent(Args&&... args) {
    GameObject*& owner = constructingOwner();
    GameObject* previous = std::exchange(owner, this);
    std::unique_ptr<T> component;
    try {
        component = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        owner = previous;
        throw;
    }
    owner = previous;
    T* raw = component.get();
    attach(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::getComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
}

template <typename T, typename Visit>
bool GameObject::visitComponents(const GameObject& object, bool includeInactive, Visit&& visit) {
    if (!includeInactive && !object.activeInHierarchy()) return false;
    for (const auto& component : object.components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            if (visit(match)) return true;
        }
    }
    for (const auto& child : object.children_) {
        if (visitComponents<T>(*child, includeInactive, visit)) return true;
    }
    return false;
}

template <typename T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    visitComponents<T>(*this, includeInactive, [&found](T* match) {
        found = match;
        return true;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> matches;
    visitComponents<T>(*this, includeInactive, [&matches](T* match) {
        matches.push_back(match);
        return false;
    });
    return matches;
}

template <typename T>
T* GameObject::getComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* match = object->getComponent<T>()) return match;
    }
    return nullptr;
}

template <typename T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}

template <typename T>
std::vector<T*> Component::getComponents() const {
    return gameObject_->getComponents<T>();
}

template <typename T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}

template <typename T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject_->getComponentsInChildren<T>(includeInactive);
}

template <typename T>
T* Component::getComponentInParent(bool includeInactive) const {
    return gameObject_->getComponentInParent<T>(includeInactive);
}

}  // namespace bw::engine
