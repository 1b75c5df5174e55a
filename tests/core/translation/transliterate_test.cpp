/*
 * Checks character-by-character replacement through a lookup table, and the UTF-8 helpers that
 * validate and reverse text. A character found in the table becomes zero or more letters; one that
 * isn't found is copied as it is, and so is a malformed byte.
 */
#include "core/translation/transliterate.h"

#include <gtest/gtest.h>

#include "core/translation/utf8_text.h"

namespace bw {
namespace {

TEST(TransliterateTest, ReplacesLettersOfOtherScripts) {
    EXPECT_EQ(Transliterate::transliterate("Щука"), "Shuka");
    EXPECT_EQ(Transliterate::transliterate("Łódź"), "Lodz");
    EXPECT_EQ(Transliterate::transliterate("Объявление"), "Obyavlenie");
    // One character may give several: Ψ becomes PS, while the other three map singly to y, x and
    // h.
    EXPECT_EQ(Transliterate::transliterate("Ψυχή"), "PSyxh");
    EXPECT_EQ(Transliterate::transliterate("Straße © İzmir"), "Strasse (c) Izmir");
    EXPECT_EQ(Transliterate::transliterate("Їжак Ґанок"), "Yizhak Ganok");
}

TEST(TransliterateTest, UpperCaseLettersThatMapToLowerCase) {
    EXPECT_EQ(Transliterate::transliterate("ĘÓĪĶŪ"), "eoiku");
    EXPECT_EQ(Transliterate::transliterate("ÖÓ"), "Oo");
}

TEST(TransliterateTest, OtherCharactersPassUnchanged) {
    EXPECT_EQ(Transliterate::transliterate("Player 42"), "Player 42");
    EXPECT_EQ(Transliterate::transliterate("猫🐱"), "猫🐱");
    EXPECT_EQ(Transliterate::transliterate(""), "");
    const std::string broken = "a\xFF\xD0";
    EXPECT_EQ(Transliterate::transliterate(broken), broken);
}

TEST(TransliterateTest, TableHasEveryEntryOnce) {
    EXPECT_EQ(Transliterate::char_map().size(), 266u);
    EXPECT_EQ(Transliterate::char_map().at(U'Θ'), "8");
    // An empty mapping deletes the character, whereas a character without an entry is kept.
    EXPECT_EQ(Transliterate::char_map().at(U'ь'), "");
}

TEST(Utf8TextTest, AcceptsOnlyWellFormedText) {
    EXPECT_TRUE(utf8::isValid(""));
    EXPECT_TRUE(utf8::isValid("Grüße ключ 猫 🐱"));
    EXPECT_FALSE(utf8::isValid("\xC0\x80"));          // overlong NUL
    EXPECT_FALSE(utf8::isValid("\xED\xA0\x80"));      // surrogate half
    EXPECT_FALSE(utf8::isValid("\xF4\x90\x80\x80"));  // past U+10FFFF
    EXPECT_FALSE(utf8::isValid("\xE2\x82"));          // cut short
    EXPECT_FALSE(utf8::isValid("\x80"));
}

TEST(Utf8TextTest, ReversesWholeCharacters) {
    EXPECT_EQ(utf8::reverseCharacters("ab猫🐱"), "🐱猫ba");
    // The literals are split because a hex escape takes in all hex digits that follow, so an
    // unsplit b would be read as part of the number.
    EXPECT_EQ(utf8::reverseCharacters("a\xFF"
                                      "b"),
              "b\xFF"
              "a");
}

}  // namespace
}  // namespace bw
