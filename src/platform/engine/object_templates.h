#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bw::engine {

class GameObject;

// One made copy of a template: its root and the parts its builder named.
struct TemplateInstance {
    GameObject* root = nullptr;
    std::map<std::string, GameObject*, std::less<>> parts;

    // The named part, or none.
    GameObject* part(std::string_view name) const;
};

// Fills a template instance: `instance.root` is made (named after the template); the builder adds components
// and children and names the parts that callers look up.
using TemplateBuilder = std::function<void(TemplateInstance& instance)>;

// Object templates by name: builder functions registered at start-up that make a subtree on request.
class ObjectTemplates {
public:
    // A second registration of a name replaces the first.
    void registerTemplate(std::string name, TemplateBuilder builder);
    bool hasTemplate(std::string_view name) const;

    // Makes the subtree under `parent` (or as a root object). Its components get their creation callbacks
    // once the builder is done. None for an unknown name; a builder's failure removes the partial subtree
    // and is rethrown.
    std::optional<TemplateInstance> instantiate(std::string_view name, GameObject* parent = nullptr);

private:
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
};

}  // namespace bw::engine
