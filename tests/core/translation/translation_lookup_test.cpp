/*
 * Tests the path from a key to the text shown: look the key up in the active table, fall back to
 * the key itself, fill the placeholders, and reverse the result if the debug switch is on.
 * Translation keeps its state for the whole process, so the fixture resets it before and after
 * each test. A table comes either from activateLanguage or from a toolkit object that is asked on
 * each lookup.
 */
#include "core/translation/translation.h"

#include <gtest/gtest.h>

#include "core/storage/key_value_reader.h"
#include "core/translation/json_translation_engine.h"
#include "core/translation/lazy_translation.h"
#include "core/translation/translation_test_support.h"
#include "platform/engine/preferences.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using engine::LogLevel;

class TranslationLookupTest : public test::EngineFixture {
protected:
    void SetUp() override { Translation::resetProcessState(); }
    void TearDown() override {
        engine::Preferences::current().deleteKey(Translation::kDebugSwitch);
        Translation::resetProcessState();
        EngineFixture::TearDown();
    }
};

TEST_F(TranslationLookupTest, BeforeLoadingTheKeyIsShown) {
    EXPECT_FALSE(Translation::isInitDone());
    EXPECT_EQ(Translation::_("Retry"), "Retry");
    Translation::Instance().setStorageEngine(Translation::StorageEngine::JsonStorage);
    EXPECT_EQ(Translation::_("Retry"), "Retry");
    // Lookups made before loading are expected and stay silent, in contrast to a lookup after
    // markAsReady with no active table, which logs a warning.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(TranslationLookupTest, ActiveTableGivesTheTranslationOrTheKey) {
    test::activateLanguage("de", {"h", "Retry", "Error"}, {"h", "Wiederholen", "Fehler"});
    EXPECT_EQ(Translation::_("Retry"), "Wiederholen");
    EXPECT_EQ(Translation::_("Not in the table"), "Not in the table");
}

TEST_F(TranslationLookupTest, ReadyWithoutAnActiveTableWarnsAndGivesTheKey) {
    Translation::Instance().setStorageEngine(Translation::StorageEngine::JsonStorage);
    Translation::markAsReady();
    EXPECT_EQ(Translation::_("Retry"), "Retry");
    EXPECT_TRUE(logContains("Translation is not loaded. Perform getLoadingTask first", LogLevel::Warning));
}

TEST_F(TranslationLookupTest, PlaceholdersAreFilledAfterTheLookup) {
    test::activateLanguage("de", {"h", "{count} left"}, {"h", "noch {count}"});
    // The table is searched with the placeholder still in the key, so a translation can move it:
    // "{count} left" becomes "noch {count}" and then "noch 5".
    EXPECT_EQ(Translation::_("{count} left", {{"count", "5"}}), "noch 5");
    EXPECT_EQ(Translation::_("{count} of {count} for {name}", {{"count", "2"}, {"name", "Ann"}}), "2 of 2 for Ann");
    // A value of nullopt is inserted as empty text, whereas a name missing from the values leaves
    // its placeholder in place.
    EXPECT_EQ(Translation::_("{count} boxes{suffix}", {{"count", "3"}, {"suffix", std::nullopt}}), "3 boxes");
    EXPECT_EQ(Translation::_("{unknown} stays", {{"count", "3"}}), "{unknown} stays");
}

TEST_F(TranslationLookupTest, InsertedValuesAreNotScannedAgain) {
    struct Case {
        const char* key;
        TranslationValues values;
        const char* expected;
    };
    // The text is read once from left to right and inserted values are copied without another
    // look, so a value of "{dog}" stays literal. Repeated filling would let one value alter
    // another. With duplicate names the first value wins, an outer pair of braces is kept, and an
    // unclosed brace is plain text.
    const Case cases[] = {
        {"{name}, have you seen {dog}?", {{"name", "{dog}"}, {"dog", "Rex"}}, "{dog}, have you seen Rex?"},
        {"{dog} and {name}", {{"name", "{dog}"}, {"dog", "{name}"}}, "{name} and {dog}"},
        {"{a}{b}", {{"a", "{"}, {"b", "}"}}, "{}"},
        {"{{name}}", {{"name", "Ann"}}, "{Ann}"},
        {"{name} {name}", {{"name", "Ann"}, {"name", "Bob"}}, "Ann Ann"},
        {"open {name", {{"name", "Ann"}}, "open {name"},
    };
    for (const Case& c : cases) EXPECT_EQ(Translation::_(c.key, c.values), c.expected) << c.key;
}

TEST_F(TranslationLookupTest, PlaceholdersAreFilledWhenTheTableLacksTheKey) {
    EXPECT_EQ(Translation::_("{count} left", {{"count", "5"}}), "5 left");
    test::activateLanguage("de", {"h"}, {"h"});
    EXPECT_EQ(Translation::_("{count} left", {{"count", "5"}}), "5 left");
}

TEST_F(TranslationLookupTest, DebugSwitchReversesEveryText) {
    engine::Preferences::current().setInt(Translation::kDebugSwitch, 1);
    // The switch is cached, so the refresh is needed before the new preference counts.
    Translation::debugMode().refresh();
    EXPECT_EQ(Translation::_("abc"), "cba");
    // Reversal goes by whole characters, not bytes; reversing the UTF-8 bytes would break the
    // Cyrillic letters and the emoji.
    EXPECT_EQ(Translation::_("ключ 🐱"), "🐱 чюлк");
    // Placeholders are filled before the reversal: "12 left" becomes "tfel 21".
    EXPECT_EQ(Translation::_("{n} left", {{"n", "12"}}), "tfel 21");
}

class RecordingTable : public LocalisationTable {
public:
    void setLanguage(const std::string& code) override { language = code; }
    // Puts the language it was given into the answer, so one lookup shows both that this table was
    // asked and which language it had.
    std::string get(std::string_view key) override { return "[" + language + "] " + std::string(key); }
    std::string language;
};

TEST_F(TranslationLookupTest, ToolkitEngineIsReadyAtInitAndAsksTheToolkitTable) {
    auto table = std::make_shared<RecordingTable>();
    // The table is installed before init so that init can hand it the chosen language. No storage
    // engine is set, which leaves the default one; it is ready without a loading step.
    Translation::setLocalisationTable(table);
    Translation::saveLanguage("fr");
    Translation::Instance().setSupportedLanguages({"en", "fr"});
    Translation::Instance().init();
    EXPECT_TRUE(Translation::isInitDone());
    EXPECT_EQ(table->language, "fr");
    EXPECT_EQ(Translation::_("Play"), "[fr] Play");
    engine::Preferences::current().deleteKey(Translation::kLanguagePreference);
}

TEST_F(TranslationLookupTest, LazyTextsAreTranslatedOnlyWhenShown) {
    // The call gives back the key at compile time, before a table exists. The actual lookup
    // happens when the stored key is passed to Translation::_.
    static constexpr std::string_view kItemName = LazyTranslation::_("Golden key");
    test::activateLanguage("de", {"h", "Golden key"}, {"h", "Goldener Schlüssel"});
    EXPECT_EQ(kItemName, "Golden key");
    EXPECT_EQ(Translation::_(kItemName), "Goldener Schlüssel");
}

TEST_F(TranslationLookupTest, ResetLanguageShowsTheKeysUntilTheNextLoad) {
    test::activateLanguage("de", {"h", "Retry"}, {"h", "Wiederholen"});
    ASSERT_EQ(Translation::_("Retry"), "Wiederholen");
    // Dropping the language also ends readiness, so the German text must no longer appear and the
    // key is shown instead.
    Translation::resetLanguage();
    EXPECT_FALSE(Translation::isInitDone());
    EXPECT_EQ(Translation::_("Retry"), "Retry");
}

}  // namespace
}  // namespace bw
