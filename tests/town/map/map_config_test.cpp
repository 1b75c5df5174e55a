/*
 * Checks how the map configuration fills its dictionaries from builder components, answers lookups
 * with a value or a default, and publishes itself as the shared instance. Loading happens once, in
 * the first step after creation, so the tests fill builders and set their own values before
 * calling step().
 */
#include "town/map/map_config.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace {

class MapConfigTest : public test::EngineFixture {
protected:
    MapConfigTest() { MapConfig::registerTemplates(engine().templates()); }

    // Instantiates the whole template, builders included; the configuration is not loaded until
    // the next step.
    MapConfig* make() {
        auto made = engine().templates().instantiate(MapConfig::kTemplate);
        return made->root->getComponent<MapConfig>();
    }
    // Finds the string builder that a dictionary reads from. The source must carry one, because
    // the result is dereferenced unchecked.
    template <typename Viewer>
    static AssetDictionaryBuilder<std::string>& builder(Viewer& viewer) {
        return *viewer.source->template getComponent<AssetDictionaryBuilder<std::string>>();
    }
    int errors() const {
        // Each matching log line adds true, which counts as 1; only the exact text matches.
        int count = 0;
        for (const test::LogLine& line : logLines()) count += line.text == "Wrong dictionary type MapConfig";
        return count;
    }
};

TEST_F(MapConfigTest, TheTemplateLoadsItsDictionariesOnceAndAnswersDefaultsForUnknownKeys) {
    MapConfig* config = make();
    builder(config->mapSprites).dictionary.add("fence_a", "fence_a_v2");
    builder(config->mapSprites).dictionary.add("", "empty key");
    builder(config->clickSounds).dictionary.add("door", "door_creak");
    auto fx = std::make_shared<anim::SkeletonFile>();
    // Skeleton files have a builder type of their own, so the string helper above does not fit.
    config->mapAnimations.source->getComponent<SkeletonFileDictionaryBuilder>()->dictionary.add("house_fx", fx);
    config->mapSprites.defaultValue = "placeholder";
    EXPECT_FALSE(config->inited);
    step();
    EXPECT_TRUE(config->inited);
    EXPECT_EQ(MapConfig::Instance(), config);
    EXPECT_EQ(errors(), 0);
    struct Case {
        std::optional<std::string> key;
        std::string value;
    };
    // An absent key gives the default, but an empty string is a key like others and finds its own
    // entry.
    const std::vector<Case> cases{
        {"fence_a", "fence_a_v2"}, {"rock", "placeholder"}, {std::nullopt, "placeholder"}, {"", "empty key"}};
    for (const Case& c : cases) EXPECT_EQ(config->mapSprites.getValue(c.key), c.value);
    EXPECT_EQ(config->clickSounds.getValue("door"), "door_creak");
    EXPECT_EQ(config->mapAnimations.getValue("house_fx"), fx) << "the appear animations' skeleton files";
    EXPECT_EQ(config->mapAnimations.getValue("tree_fx"), nullptr);
    EXPECT_EQ(config->tasks.getValue("door"), "");

    // Loaded once: later additions are not seen.
    builder(config->mapSprites).dictionary.add("late", "late");
    // A second init() must change nothing, so the late key still gets the default.
    config->init();
    EXPECT_EQ(config->mapSprites.getValue("late"), "placeholder");
}

TEST_F(MapConfigTest, AConfigWithoutBuildersLogsEachDictionaryAndAnswersDefaults) {
    auto* config = engine::GameObject::create("bare")->addComponent<MapConfig>();
    config->tasks.defaultValue = "none";
    step();
    // One line for each dictionary that finds no builder; the lookups below still answer with
    // defaults.
    EXPECT_EQ(errors(), 6);
    EXPECT_EQ(config->tasks.getValue("task_icon"), "none");
    EXPECT_FALSE(config->heroes);
}

TEST_F(MapConfigTest, ASecondConfigLoadsItsOwnButDoesNotReplaceTheInstance) {
    MapConfig* first = make();
    // Stepping before the second one exists makes the first the instance.
    step();
    MapConfig* second = make();
    builder(second->tasks).dictionary.add("wood", "icon_wood");
    step();
    EXPECT_EQ(MapConfig::Instance(), first);
    EXPECT_TRUE(second->inited);
    EXPECT_EQ(second->tasks.getValue("wood"), "icon_wood");
    // The two configurations share no entries, so the second one's key is unknown here.
    EXPECT_EQ(first->tasks.getValue("wood"), "");
    engine::destroy(&first->gameObject());
    step();
    // The instance is cleared with its owner, and the second configuration does not take its
    // place.
    EXPECT_EQ(MapConfig::Instance(), nullptr);
}

TEST_F(MapConfigTest, CharacterTemplatesComeFromTheHeroesComponentWhenUnset) {
    MapConfig* config = make();
    auto* heroes = config->gameObject().getComponent<MapConfig_Heroes>();
    heroes->heroes.add("grandpa", "GrandpaTemplate");
    heroes->objectTemplates.add("cart", "CartTemplate");
    AssetDictionaryObject own;
    own.add("cart", "OwnCart");
    // Set before loading, so this value is kept, while the unset heroes are taken from the
    // component.
    config->objectTemplates = own;
    step();
    ASSERT_TRUE(config->heroes);
    EXPECT_EQ(*config->heroes->find("grandpa"), "GrandpaTemplate");
    EXPECT_EQ(*config->objectTemplates->find("cart"), "OwnCart");
}

}  // namespace
}  // namespace bw
