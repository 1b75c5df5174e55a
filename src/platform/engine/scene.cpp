/*
 * Owns a scene's root objects; rootObjects() returns a separate list of pointers, so a caller can
 * walk it while roots_ itself changes.
 */
#include "platform/engine/scene.h"

#include "platform/engine/game_object.h"

namespace bw::engine {

Scene::Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

}  // namespace bw::engine
