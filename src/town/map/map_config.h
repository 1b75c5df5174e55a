#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"
#include "shell/resources/asset_dictionary.h"
#include "shell/resources/skeleton_file_dictionary.h"

#include <map>
#include <optional>
#include <string>

namespace bw {

// One asset dictionary of the map configuration: the dictionary of the builder component on `source`,
// loaded once; a missing or unknown key gives `defaultValue`.
template <typename BuilderType, typename ValueType>
struct ConfigViewer {
    engine::Ref<engine::GameObject> source;  // the object holding the builder
    ValueType defaultValue{};
    std::map<std::string, ValueType> dic;

    // An object without the builder leaves the dictionary empty (logged).
    void load();
    ValueType getValue(const std::optional<std::string>& key) const {
        if (!key) return defaultValue;
        const auto found = dic.find(*key);
        return found == dic.end() ? defaultValue : found->second;
    }
};

// The character templates, on the same object as the MapConfig.
class MapConfig_Heroes : public engine::Component {
public:
    AssetDictionaryObject heroes;
    AssetDictionaryObject objectTemplates;
};

// The town map's assets by the keys the map data, the tasks and the characters use. The packaged template
// "MapConfigHolder" (the loader naming "MapConfig") is loaded once per process by the start-up's resources
// step; its first MapConfig becomes the instance and stays across scenes.
class MapConfig : public engine::Component {
public:
    static constexpr const char* kHolderTemplate = "MapConfigHolder";
    static constexpr const char* kTemplate = "MapConfig";

    // Sprites, sounds and object templates are named by text.
    using ConfigSprite = ConfigViewer<AssetDictionaryBuilder_Sprite, std::string>;
    using ConfigAudioClip = ConfigViewer<AssetDictionaryBuilder_AudioClip, std::string>;
    using ConfigObject = ConfigViewer<AssetDictionaryBuilder_Object, std::string>;
    using ConfigSkeleton = ConfigViewer<SkeletonFileDictionaryBuilder, std::shared_ptr<anim::SkeletonFile>>;

    // "MapConfigHolder" and "MapConfig": one child per dictionary with an empty builder, for content to fill.
    static void registerTemplates(engine::ObjectTemplates& templates);

    static MapConfig* Instance();
    // The character dictionary that the "MapConfig" template's MapConfig_Heroes carries: the characters'
    // content, installed at start-up before the template is made; empty until then.
    static void setHeroesContent(AssetDictionaryObject heroes);

    // Once: loads the dictionaries, then takes the character templates from MapConfig_Heroes when unset.
    void init();

    ConfigSprite tasks;
    ConfigAudioClip clickSounds;
    ConfigObject particleSystems;
    ConfigSprite mapSprites;
    // Skeleton files of the map objects' appear animations, by file name.
    ConfigSkeleton mapAnimations;
    ConfigSprite animalSprites;
    std::optional<AssetDictionaryObject> heroes;
    std::optional<AssetDictionaryObject> objectTemplates;
    bool inited = false;

protected:
    void start() override;
    void onDestroy() override;
};

}  // namespace bw
