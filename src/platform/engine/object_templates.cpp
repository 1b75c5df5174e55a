#include "platform/engine/object_templates.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace bw::engine {

GameObject* TemplateInstance::part(std::string_view name) const {
    auto it = parts.find(name);
    return it == parts.end() ? nullptr : it->second;
}

void ObjectTemplates::registerTemplate(std::string name, TemplateBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool ObjectTemplates::hasTemplate(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::optional<TemplateInstance> ObjectTemplates::instantiate(std::string_view name, GameObject* parent) {
    auto it = builders_.find(name);
    if (it == builders_.end()) return std::nullopt;
    TemplateBuilder builder = it->second;  // a copy: the builder may register templates
    TemplateInstance instance;
    instance.root = GameObject::create(std::string(name), parent);
    instance.root->setSuspended(true);
    try {
        builder(instance);
    } catch (...) {
        Engine::current().lifecycle().destroyNow(*instance.root);
        throw;
    }
    instance.root->setSuspended(false);
    return instance;
}

}  // namespace bw::engine
