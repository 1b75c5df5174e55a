#include "platform/engine/game_object.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

namespace bw::engine {

GameObject* GameObject::create(std::string name, GameObject* parent) {
    Engine& engine = Engine::current();
    GameObject* raw;
    if (parent) {
        auto object = std::make_unique<GameObject>(Key{}, std::move(name), nullptr);
        object->parent_ = parent;
        raw = object.get();
        parent->children_.push_back(std::move(object));
    } else {
        SceneManager& scenes = engine.scenes();
        Scene& scene = scenes.sceneForNewRoots();
        auto object = std::make_unique<GameObject>(Key{}, std::move(name), &scene);
        object->suspended_ = scenes.isBuilding();
        raw = object.get();
        scene.roots_.push_back(std::move(object));
    }
    engine.lifecycle().refreshActivation(*raw);
    return raw;
}

GameObject::GameObject(Key, std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components: a component's destructor may still look at its object.
    children_.clear();
    components_.clear();
}

GameObject*& GameObject::constructingOwner() {
    thread_local GameObject* owner = nullptr;  // Per thread: set while a component is built.
    return owner;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& raw = *component;
    components_.push_back(std::move(component));
    Engine::current().lifecycle().componentAdded(raw);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::current().lifecycle().refreshActivation(*this);
}

void GameObject::setSuspended(bool suspended) {
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    Engine::current().lifecycle().refreshActivation(*this);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::detach() {
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& entry) { return entry.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void GameObject::setParent(GameObject* parent) {
    if (parent == parent_) return;
    for (GameObject* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) throw std::logic_error("An object can't be moved under itself or its descendant.");
    }
    Scene& formerScene = scene();
    std::unique_ptr<GameObject> owned = detach();
    parent_ = parent;
    if (parent) {
        scene_ = nullptr;
        parent->children_.push_back(std::move(owned));
    } else {
        scene_ = &formerScene;
        formerScene.roots_.push_back(std::move(owned));
    }
    Engine::current().lifecycle().refreshActivation(*this);
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        auto it = std::find_if(current->children_.begin(), current->children_.end(),
                               [segment](const auto& child) { return child->name_ == segment; });
        if (it == current->children_.end()) return nullptr;
        current = it->get();
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

std::size_t GameObject::siblingIndex() const {
    const auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& entry) { return entry.get() == this; });
    return static_cast<std::size_t>(it - list.begin());
}

void GameObject::setSiblingIndex(std::size_t index) {
    auto& list = siblings();
    const std::size_t from = siblingIndex();
    const std::size_t to = std::min(index, list.size() - 1);
    if (from < to) {
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    list.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(to), list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

Scene& GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return *root->scene_;
}

void GameObject::dontDestroyOnLoad() {
    if (parent_) {
        Log::warning(fmt::format("[GameObject] dontDestroyOnLoad only works for root objects: {}", name_));
        return;
    }
    Scene& persistent = Engine::current().scenes().persistentScene();
    if (scene_ == &persistent) return;
    std::unique_ptr<GameObject> owned = detach();
    scene_ = &persistent;
    persistent.roots_.push_back(std::move(owned));
}

bool GameObject::survivesSceneChanges() const {
    return &scene() == &Engine::current().scenes().persistentScene();
}

}  // namespace bw::engine
