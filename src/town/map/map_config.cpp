/*
 * Registers the map configuration templates and fills the asset dictionaries when a MapConfig
 * starts. The holder template just names the main one, which makes a child object with a builder
 * for each dictionary and points the matching viewer at it. On start, init copies the builders'
 * entries into the viewers' maps, so builder content has to be in place by then; entries added
 * later are not picked up.
 */
#include "town/map/map_config.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "shell/loading/legacy/loading_template_holder.h"

namespace bw {
namespace {

// Returns a reference to the pointer, so start and onDestroy can set and clear it through this
// call.
MapConfig*& instance() {
    // The instance: the first MapConfig started, until it is destroyed.
    static MapConfig* config = nullptr;
    return config;
}

AssetDictionaryObject& heroesContent() {
    // The slot the town's cast fills before the template is made.
    static AssetDictionaryObject heroes;
    return heroes;
}

template <typename Builder = AssetDictionaryBuilder<std::string>, typename Viewer>
void addSource(engine::GameObject& root, const char* name, Viewer& viewer) {
    engine::GameObject* child = engine::GameObject::create(name, &root);
    child->addComponent<Builder>();
    viewer.source = child;
}

}  // namespace

template <typename BuilderType, typename ValueType>
void ConfigViewer<BuilderType, ValueType>::load() {
    // Cleared before the builder check, so a failed load leaves no entries from an earlier one.
    dic.clear();
    const BuilderType* builder = source ? source->template getComponent<BuilderType>() : nullptr;
    if (!builder) {
        engine::Log::error("Wrong dictionary type MapConfig");
        return;
    }
    for (const auto& [key, value] : builder->dictionary.dictionary()) dic.emplace(key, value);
}

// The body of load is in this source file, so each builder and value pair used elsewhere needs an
// instantiation here; a new pair without one fails to link.
template struct ConfigViewer<AssetDictionaryBuilder<std::string>, std::string>;
template struct ConfigViewer<SkeletonFileDictionaryBuilder, std::shared_ptr<anim::SkeletonFile>>;

void MapConfig::registerTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kHolderTemplate, [](engine::TemplateInstance& made) {
        made.root->addComponent<LoadingTemplateHolder>()->templateName = kTemplate;
    });
    templates.registerTemplate(kTemplate, [](engine::TemplateInstance& made) {
        auto* config = made.root->addComponent<MapConfig>();
        made.root->addComponent<MapConfig_Heroes>()->heroes = heroesContent();
        addSource(*made.root, "tasks", config->tasks);
        addSource(*made.root, "clickSounds", config->clickSounds);
        addSource(*made.root, "particleSystems", config->particleSystems);
        addSource(*made.root, "mapSprites", config->mapSprites);
        addSource<SkeletonFileDictionaryBuilder>(*made.root, "mapAnimations", config->mapAnimations);
        addSource(*made.root, "animalSprites", config->animalSprites);
    });
}

void MapConfig::setHeroesContent(AssetDictionaryObject heroes) {
    heroesContent() = std::move(heroes);
}

MapConfig* MapConfig::Instance() {
    // Null until a MapConfig has started, and again once that one is destroyed.
    return instance();
}

void MapConfig::start() {
    // A later MapConfig does not replace the instance or outlive its scene, yet it still loads its
    // own dictionaries below.
    if (!instance()) {
        instance() = this;
        gameObject().dontDestroyOnLoad();
    }
    init();
}

void MapConfig::onDestroy() {
    // The check keeps the instance in place when some other MapConfig is destroyed.
    if (instance() == this) instance() = nullptr;
}

void MapConfig::init() {
    if (inited) return;
    // Set before loading, so a dictionary whose builder was absent is not tried again by a second
    // call.
    inited = true;
    clickSounds.load();
    particleSystems.load();
    mapSprites.load();
    tasks.load();
    mapAnimations.load();
    animalSprites.load();
    const MapConfig_Heroes* fromTemplate = gameObject().getComponent<MapConfig_Heroes>();
    if (!fromTemplate) return;
    // Each of the two is filled on its own, so a value set before init is kept while the other
    // still comes from the template.
    if (!heroes) heroes = fromTemplate->heroes;
    if (!objectTemplates) objectTemplates = fromTemplate->objectTemplates;
}

}  // namespace bw
