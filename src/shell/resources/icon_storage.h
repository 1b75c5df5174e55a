#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bw {

// Packaged sprites by name: `textures` as authored, looked up through a dictionary built on first use (a later
// pair of the same name wins; later changes to the list are not seen).
class IconStorage {
public:
    struct IconPair {
        std::string name;
        std::string sprite;
    };

    std::vector<IconPair> textures;

    const std::map<std::string, std::string, std::less<>>& dictionary();
    // None for no id; the sprite of the name; otherwise the warning "Texture missing " + id and none.
    std::optional<std::string> getIcon(const std::optional<std::string>& id);

private:
    std::optional<std::map<std::string, std::string, std::less<>>> dic_;
};

// Object templates by name for feature extensions (event buttons, stickers), built the same way.
class TemplateStorage {
public:
    struct Templates {
        std::string name;
        std::string templateName;
    };

    std::vector<Templates> templates;

    const std::map<std::string, std::string, std::less<>>& dictionary();
    // The template of the name; otherwise a logged error naming it and none.
    std::optional<std::string> getExtensionTemplateObject(const std::string& name);

private:
    std::optional<std::map<std::string, std::string, std::less<>>> dic_;
};

}  // namespace bw
