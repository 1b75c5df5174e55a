/*
 * Resolves names to sprites or object templates through maps that are built from the authored
 * lists on the first lookup; both classes share one builder and differ in how they report a miss.
 */
#include "shell/resources/icon_storage.h"

#include "platform/engine/log.h"

namespace bw {

namespace {

// `value` is a pointer to member that picks which field becomes the map's value, so one function
// serves both pair types.
template <typename Pair, typename Value>
const std::map<std::string, std::string, std::less<>>& buildOnce(
    std::optional<std::map<std::string, std::string, std::less<>>>& dic, const std::vector<Pair>& pairs,
    Value Pair::*value) {
    // The optional, not emptiness, marks the map as built, so an empty list is also processed just
    // once.
    if (!dic) {
        dic.emplace();
        for (const Pair& pair : pairs) (*dic)[pair.name] = pair.*value;
    }
    return *dic;
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& IconStorage::dictionary() {
    return buildOnce(dic_, textures, &IconPair::sprite);
}

std::optional<std::string> IconStorage::getIcon(const std::optional<std::string>& id) {
    if (!id) return std::nullopt;
    const auto& icons = dictionary();
    if (auto found = icons.find(*id); found != icons.end()) return found->second;
    engine::Log::warning("Texture missing " + *id);
    return std::nullopt;
}

const std::map<std::string, std::string, std::less<>>& TemplateStorage::dictionary() {
    return buildOnce(dic_, templates, &Templates::templateName);
}

std::optional<std::string> TemplateStorage::getExtensionTemplateObject(const std::string& name) {
    const auto& byName = dictionary();
    if (auto found = byName.find(name); found != byName.end()) return found->second;
    engine::Log::error("[TemplateStorage] no extension template named " + name);
    return std::nullopt;
}

}  // namespace bw
