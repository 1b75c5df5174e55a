/*
 * Pins down how a translation table is built: keys and values are paired by position, element 0 is
 * a header, and positions with an empty side are dropped. TranslationStorage first takes a
 * language as its latest one and makes it readable under its code only after appendLanguage. The
 * JSON reader that supplies the values must therefore keep every position, since the pairing has
 * nothing else to go by.
 */
#include "core/translation/translation_storage.h"

#include <gtest/gtest.h>

#include "core/json/json_object.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using engine::LogLevel;

class TranslationStorageTest : public test::EngineFixture {};

TEST_F(TranslationStorageTest, HeaderAndEmptyPositionsHaveNoEntry) {
    // Position 2 is dropped for its empty key although its value is "x"; the logged counts still
    // include it and the header.
    const TranslationTable table = TranslationStorage::buildDictionary({"header", "Hello", ""}, {"Kopf", "Hallo", "x"});
    EXPECT_EQ(table, (TranslationTable{{"Hello", "Hallo"}}));
    EXPECT_TRUE(logContains("Building translation dictionary. Key=3 Values=3", LogLevel::Log));
}

TEST_F(TranslationStorageTest, EmptyTranslationHasNoEntryAndALaterEqualKeyWins) {
    // Shop is dropped for its empty value, and Play at position 3 overwrites the Spielen from
    // position 1.
    const TranslationTable table =
        TranslationStorage::buildDictionary({"h", "Play", "Shop", "Play"}, {"h", "Spielen", "", "Los"});
    EXPECT_EQ(table, (TranslationTable{{"Play", "Los"}}));
}

TEST_F(TranslationStorageTest, DifferingCountsRejectTheLanguage) {
    EXPECT_THROW(TranslationStorage::buildDictionary({"h", "a", "b"}, {"h", "A", "B", "C"}), std::runtime_error);
    // Clearing first ensures that the count message checked below comes from the safe call, not
    // from the one that threw.
    clearLog();
    EXPECT_TRUE(TranslationStorage::buildDictionarySafe({"h", "a", "b"}, {"h", "A", "B", "C"}).empty());
    EXPECT_TRUE(logContains("Key=3 Values=4", LogLevel::Log));
    EXPECT_TRUE(logContains("[TranslationStorage]", LogLevel::Error));
}

TEST_F(TranslationStorageTest, AppendLanguageStoresTheLatestFileUnderItsCode) {
    TranslationStorage storage;
    storage.setKeys({"h", "Hello"});
    SingleLanguage german;
    german.values = {"h", "Hallo"};
    storage.setLatestLanguage("de", german);
    EXPECT_FALSE(storage.isLanguageLoaded("de"));
    storage.appendLanguage();
    ASSERT_TRUE(storage.getLanguage("de"));
    EXPECT_EQ(storage.getLanguage("de")->at("Hello"), "Hallo");
    EXPECT_EQ(storage.getLanguage("fr"), nullptr);

    // Without a key file every language gets an empty table.
    TranslationStorage noKeys;
    noKeys.setLatestLanguage("de", german);
    noKeys.appendLanguage();
    // The language is registered although its table is empty, so the pointer is non-null, unlike
    // the one for an unknown code.
    ASSERT_TRUE(noKeys.getLanguage("de"));
    EXPECT_TRUE(noKeys.getLanguage("de")->empty());
}

TEST_F(TranslationStorageTest, LanguageFileReadsItsValuesArray) {
    const auto read = [](std::string_view json) {
        return JSONObject::read<SingleLanguage>(JSONObject(std::optional<std::string_view>(json))).values;
    };
    EXPECT_EQ(read(R"({"values":["header","Hallo",null,"",5]})"),
              (std::vector<std::string>{"header", "Hallo", "", "", "5"}));
    EXPECT_TRUE(read(R"({"other":["a"]})").empty());
    EXPECT_TRUE(read(R"({"values":"a"})").empty());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(TranslationStorageTest, AnElementThatIsNoTextKeepsItsPositionEmpty) {
    const auto language = JSONObject::read<SingleLanguage>(
        JSONObject(std::optional<std::string_view>(R"({"values":["h",{"a":1},"B"]})")));
    // The empty string holds position 1, so B stays at 2 and still meets its own key.
    EXPECT_EQ(language.values, (std::vector<std::string>{"h", "", "B"}));
    EXPECT_TRUE(logContains("Value 1 is not a text", LogLevel::Error));
}

}  // namespace
}  // namespace bw
