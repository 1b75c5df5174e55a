/*
 * Exercises the lookup tables behind icons, extension templates, stored dictionaries and default
 * avatars, mostly by filling an object's public lists by hand and then asking it for a value. A
 * miss is judged twice where it matters, by the returned value and by what reached the log. The
 * last test instead runs a template load through the loading executor, steps the engine until the
 * registry instance appears and then changes the scene under it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "shell/loading/legacy/load_template_from_file.h"
#include "shell/loading/legacy/loading_task_executor.h"
#include "shell/resources/asset_dictionary.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/resources/icon_storage.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using test::EngineFixture;
using ResourcesTest = EngineFixture;

TEST_F(ResourcesTest, IconsAreFoundByNameAndTheLaterPairOfANameWins) {
    IconStorage icons;
    icons.textures = {{"coin", "ui/coin_old"}, {"gem", "ui/gem"}, {"coin", "ui/coin"}};
    EXPECT_EQ(icons.getIcon("coin"), "ui/coin");
    EXPECT_EQ(icons.getIcon("gem"), "ui/gem");
    EXPECT_FALSE(logContains("Texture missing"));
}

TEST_F(ResourcesTest, AMissingIconIsLoggedAndNoIdIsQuietlyNone) {
    IconStorage icons;
    icons.textures = {{"coin", "ui/coin"}};
    // Asking for no id at all is an ordinary case, so it must come before the failing lookup: the
    // log is still empty here and can prove the silence.
    EXPECT_EQ(icons.getIcon(std::nullopt), std::nullopt);
    EXPECT_FALSE(logContains("Texture missing"));
    EXPECT_EQ(icons.getIcon("star"), std::nullopt);
    EXPECT_TRUE(logContains("Texture missing star", engine::LogLevel::Warning));
}

TEST_F(ResourcesTest, TheNameDictionaryIsBuiltOnceAndLaterChangesAreNotSeen) {
    TemplateStorage templates;
    templates.templates = {{"sale", "SaleButton"}};
    EXPECT_EQ(templates.getExtensionTemplateObject("sale"), "SaleButton");
    // The lookup of "sale" above has already built the dictionary, so this pair arrives too late.
    // Without that earlier lookup both pairs would be found.
    templates.templates.push_back({"event", "EventButton"});
    EXPECT_EQ(templates.getExtensionTemplateObject("event"), std::nullopt);
    EXPECT_TRUE(logContains("event", engine::LogLevel::Error));
}

TEST_F(ResourcesTest, AnAssetDictionarySavedAndLoadedKeepsItsPairsInOrder) {
    DictionaryStringInt saved;
    saved.add("zeta", 1);
    saved.add("alpha", 2);
    saved.add("mid", 3);
    // The two lists are the stored form. They are brought up to date here, copied across as a save
    // and a load would do, and turned back into pairs by onAfterDeserialize.
    saved.onBeforeSerialize();
    DictionaryStringInt loaded;
    loaded.keys = saved.keys;
    loaded.values = saved.values;
    loaded.onAfterDeserialize();
    EXPECT_EQ(loaded.dictionary(), saved.dictionary());
    // The order is that of insertion. A container sorted by key would give alpha, mid, zeta
    // instead.
    EXPECT_EQ(loaded.keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    ASSERT_NE(loaded.find("alpha"), nullptr);
    EXPECT_EQ(*loaded.find("alpha"), 2);
}

TEST_F(ResourcesTest, StoredListsOfDifferentLengthsOrATwiceStoredKeyFailToLoad) {
    DictionaryStringFloat uneven;
    uneven.keys = {"a", "b"};
    uneven.values = {1.0f};
    // The message is compared as well as the type, which EXPECT_THROW cannot do. FAIL leaves the
    // test at once, so the duplicate key case below runs only after this one has thrown.
    try {
        uneven.onAfterDeserialize();
        FAIL() << "mismatched lists loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "there are 2 keys and 1 values after deserialization. Make sure that both key and value types "
                     "are serializable.");
    }
    DictionaryStringFloat twice;
    twice.keys = {"a", "a"};
    twice.values = {1.0f, 2.0f};
    EXPECT_THROW(twice.onAfterDeserialize(), std::invalid_argument);
}

TEST_F(ResourcesTest, ABuilderAnswersTheKeysOfItsDictionary) {
    auto* builder = engine::GameObject::create("Sounds")->addComponent<AssetDictionaryBuilder_AudioClip>();
    builder->dictionary.add("click", "audio/click");
    builder->dictionary.add("pop", "audio/pop");
    const IAssetDictionaryBuilder& keys = *builder;
    EXPECT_EQ(keys.getKeys(), (std::vector<std::string>{"click", "pop"}));
}

struct AvatarCase {
    int id;
    std::string avatar;
};

class DefaultAvatarTest : public EngineFixture, public ::testing::WithParamInterface<AvatarCase> {};

TEST_P(DefaultAvatarTest, AnIdOutOfRangeGivesTheFirstAvatar) {
    auto* storage = engine::GameObject::create("Icons")->addComponent<GlobalIconStorage>();
    storage->avatars = {"avatars/a", "avatars/b", "avatars/c"};
    EXPECT_EQ(storage->getDefaultAvatar(GetParam().id), GetParam().avatar);
}

// With three avatars the valid ids are 0 to 2. Ids -1 and 3 lie just outside either end, and both
// fall back to the first avatar instead of failing.
INSTANTIATE_TEST_SUITE_P(Ids, DefaultAvatarTest,
                         ::testing::Values(AvatarCase{0, "avatars/a"}, AvatarCase{2, "avatars/c"},
                                           AvatarCase{-1, "avatars/a"}, AvatarCase{3, "avatars/a"}));

TEST_F(ResourcesTest, WithoutAvatarsTheDefaultAvatarFails) {
    auto* storage = engine::GameObject::create("Icons")->addComponent<GlobalIconStorage>();
    // The fallback needs a first avatar to return, so with an empty list even id 0 throws.
    EXPECT_THROW(storage->getDefaultAvatar(0), std::out_of_range);
}

TEST_F(ResourcesTest, TheLoadedHolderMakesTheRegistryThatSurvivesSceneChanges) {
    GlobalIconStorage::registerTemplates(engine().templates());
    engine().scenes().registerScene("Other", [](engine::GameObject&) {});
    bool loaded = false;
    LoadingTaskExecutor::execute(LoadTemplateFromFile::createLoadTemplate(GlobalIconStorage::kHolderTemplate),
                                 [&loaded] { loaded = true; });
    // The callback and the instance are awaited together, because the end of the load alone does
    // not show that the registry exists.
    ASSERT_TRUE(stepUntil([&loaded] { return loaded && GlobalIconStorage::Instance() != nullptr; }));
    EXPECT_FALSE(logContains("Can't load"));
    engine().scenes().loadScene("Other");
    step(2);
    ASSERT_NE(GlobalIconStorage::Instance(), nullptr);
    // Addresses are compared, so this asks for the very same persistent scene and not merely a
    // similar one.
    EXPECT_EQ(&GlobalIconStorage::Instance()->gameObject().scene(), &engine().scenes().persistentScene());
}

}  // namespace
}  // namespace bw
