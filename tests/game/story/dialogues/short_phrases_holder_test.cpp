/*
 * Checks the hero's short remarks: the lists held under each key, the answer to unknown and
 * missing keys, and the way a list turns one random remark into a dialogue. A remark is stored as
 * one string in which a slash separates the phrases, and it is split only when a dialogue is asked
 * for.
 */
#include "game/story/dialogues/short_phrases_holder.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace bw {
namespace {

class ShortPhrasesTest : public test::EngineFixture {};

TEST_F(ShortPhrasesTest, HoldsFifteenRemarkListsWithTheirCounts) {
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"hero_welcome_day1", 5}, {"hero_welcome", 11},     {"hero_watering", 5}, {"hero_play_tablet", 7},
        {"hero_make_selfie", 7},  {"hero_bushes_trees", 4}, {"hero_flowers", 7},  {"hero_book", 5},
        {"hero_fountains", 3},    {"hero_bench", 4},        {"hero_phoning", 4},  {"hero_sofas", 6},
        {"hero_photos", 5},       {"hero_clocks", 6},       {"hero_table", 5}};
    const ShortPhrasesHolder& holder = ShortPhrasesHolder::Instance();
    // The size check catches a list that is not in the table, and the loop catches a missing one
    // or a changed count, so a change to the remarks needs a matching change here.
    EXPECT_EQ(holder.dialogs().size(), expected.size());
    for (const auto& [key, count] : expected) {
        const ShortPhraseList* list = holder.getDialogs(key);
        ASSERT_NE(list, nullptr) << key;
        EXPECT_EQ(list->list.size(), count) << key;
    }
    const auto& day1 = holder.getDialogs(std::string("hero_welcome_day1"))->list;
    EXPECT_EQ(day1[0], "I remember my first summer here./ It was great!");
    EXPECT_EQ(day1[1], "Have a nice day.");
    const auto& welcome = holder.getDialogs(std::string("hero_welcome"))->list;
    // Remarks are held raw: the slash and the {name} mark are still in the text at this point.
    EXPECT_EQ(welcome[0], "Nice to see you again, {name}!");
    EXPECT_EQ(welcome[1], "I was looking for you, {name}!/We should repair a lot of things!");
    EXPECT_EQ(holder.getDialogs(std::string("hero_bench"))->list[0], "I need a minute of rest!");
}

TEST_F(ShortPhrasesTest, AnUnknownKeyGivesNoneQuietlyAndAMissingKeyWarns) {
    EXPECT_EQ(ShortPhrasesHolder::Instance().getDialogs(std::string("hero_dancing")), nullptr);
    // Has to come before the call with no key, since that call writes the very warning whose
    // absence is checked here.
    EXPECT_FALSE(logContains("Trying to access dialog with NULL id"));
    EXPECT_EQ(ShortPhrasesHolder::Instance().getDialogs(std::nullopt), nullptr);
    EXPECT_TRUE(logContains("Trying to access dialog with NULL id", engine::LogLevel::Warning));
}

TEST_F(ShortPhrasesTest, ARemarkIsPickedAtRandomAndSplitIntoFinalPhrases) {
    ShortPhraseList list;
    EXPECT_FALSE(list.getDialog().has_value()) << "an empty list gives none";
    list.list = {"One", "Two/Three", "Four"};
    std::set<std::string> firsts;
    // Sixty draws make a miss very unlikely: if the three remarks are equally likely, the chance
    // of never seeing a given one is (2/3)^60, about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        const std::optional<SerDialog> dialog = list.getDialog();
        ASSERT_TRUE(dialog);
        for (const SerDialogPhrase& phrase : dialog->phrases) {
            EXPECT_TRUE(phrase.isTranslated);
            EXPECT_FALSE(phrase.hero.has_value());
            EXPECT_TRUE(phrase.actions.empty());
        }
        // Only opening phrases are collected, so "Three" would turn up in the set if the split
        // ever lost or reordered the first part.
        firsts.insert(dialog->phrases.front().text);
        if (dialog->phrases.front().text == "Two") {
            EXPECT_EQ(dialog->phrases.size(), 2u);
        }
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"One", "Two", "Four"})) << "every remark gets picked";
}

}  // namespace
}  // namespace bw
