/*
 * Checks how MDialogPhraseParser turns raw phrase text into visible letters, colour runs and
 * pauses, and how it writes them back as markup. A table compares length and full output, while
 * the single tests cut a phrase after some letters or ask for the typing time and pause of one
 * letter. Letters are counted from 1: the cut at n shows the first n letters, and the pause of n
 * is the one before letter n. Names are passed in directly except in the last test, which lets the
 * parser find them itself.
 */
#include "screens/story/dialogues/dialog_phrase_parser.h"

#include "game/story/dialogs/ser_dialog.h"
#include "platform/ui/markup.h"
#include "record/holders/api.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using Mode = MDialogPhraseParser::Mode;

const DialogNames kNames{"Mia", "Rex"};

struct RenderCase {
    // Becomes part of the test's name through the generator below, so it has to be unique and made
    // of letters, digits and underscores.
    const char* name;
    const char* text;
    // Counts visible letters, white space included, but neither markers nor bytes.
    int length;
    const char* full;
};

class PhraseRendering : public ::testing::TestWithParam<RenderCase> {};

TEST_P(PhraseRendering, RendersEveryRunInItsColourTags) {
    const RenderCase& row = GetParam();
    const MDialogPhraseParser parser(row.text, Mode::BracketTags, kNames);
    EXPECT_EQ(parser.getLength(), row.length);
    EXPECT_EQ(parser.getFullPhrase(), row.full);
}

// In colour_run the letters are 6 + 4 + 4 = 14, and ** returns to the default colour. A marker
// without a colour of its own, *x*, vanishes and leaves the default, whereas stars that form no
// marker stay as letters. "Grüße" has 5 letters in 7 UTF-8 bytes. An empty text gives no tags at
// all.
INSTANTIATE_TEST_SUITE_P(Markup, PhraseRendering,
                         ::testing::Values(RenderCase{"plain", "Hello there", 11, "[667685]Hello there[-]"},
                                           RenderCase{"colour_run", "It is *1*wild** now", 14,
                                                      "[667685]It is [-][098200]wild[-][667685] now[-]"},
                                           RenderCase{"letter_marker", "*x*odd", 3, "[667685]odd[-]"},
                                           RenderCase{"digit_five", "*5*dark", 4, "[000000]dark[-]"},
                                           RenderCase{"lonely_star", "5 * 3 *", 7, "[667685]5 * 3 *[-]"},
                                           RenderCase{"bars", "a|b||c", 3, "[667685]abc[-]"},
                                           RenderCase{"names", "{name} and {dog}", 11, "[667685]Mia and Rex[-]"},
                                           RenderCase{"empty", "", 0, ""},
                                           RenderCase{"letters_not_bytes", "Grüße", 5, "[667685]Grüße[-]"}),
                         [](const ::testing::TestParamInfo<RenderCase>& info) { return info.param.name; });

TEST(PhraseParser, CutsAfterAnyNumberOfVisibleLetters) {
    const MDialogPhraseParser parser("ab*2*cd**ef", Mode::BracketTags, kNames);
    EXPECT_EQ(parser.getFormattedPhrase(0), "[667685][-]");
    EXPECT_EQ(parser.getFormattedPhrase(1), "[667685]a[-]");
    // The cut falls on the border between two runs, and the second run is already there as an
    // empty pair of tags.
    EXPECT_EQ(parser.getFormattedPhrase(2), "[667685]ab[-][003d82][-]");
    EXPECT_EQ(parser.getFormattedPhrase(3), "[667685]ab[-][003d82]c[-]");
    EXPECT_EQ(parser.getFormattedPhrase(5), "[667685]ab[-][003d82]cd[-][667685]e[-]");
    // This letter takes two bytes in UTF-8, so cutting by bytes would leave half of it.
    const MDialogPhraseParser umlauts("üü", Mode::BracketTags, kNames);
    EXPECT_EQ(umlauts.getFormattedPhrase(1), "[667685]ü[-]") << "a letter is never cut in half";
}

// The letters are a, space, b, c and d. One bar stands before c and two before d, hence the pauses
// 1 and 2 for letters 4 and 5. Indexes outside 1 to 5 take no typing time.
TEST(PhraseParser, CountsTypingTimeAndPausesPerLetter) {
    const MDialogPhraseParser parser("a b|c||d", Mode::BracketTags, kNames);
    ASSERT_EQ(parser.getLength(), 5);
    EXPECT_EQ(parser.getWaitLetter(0), 0);
    EXPECT_EQ(parser.getWaitLetter(1), 1);
    EXPECT_EQ(parser.getWaitLetter(2), 0) << "white space takes no typing time";
    EXPECT_EQ(parser.getWaitLetter(5), 1);
    EXPECT_EQ(parser.getWaitLetter(6), 0);
    EXPECT_EQ(parser.getPause(3), 0);
    EXPECT_EQ(parser.getPause(4), 1);
    EXPECT_EQ(parser.getPause(5), 2);
}

TEST(PhraseParser, RichTextShowsAPauseMarkerOnceTheLettersBeforeItAreShown) {
    const MDialogPhraseParser parser("*1*a|b", Mode::RichTextTags, kNames);
    EXPECT_EQ(parser.getLength(), 2);
    // The marker splits its run: colour 1 closes before it and opens again after it, still empty
    // because b is not shown yet. The marker does not count towards the length of 2.
    EXPECT_EQ(parser.getFormattedPhrase(1),
              "<color=#098200>a</color><color=grey>(pause)</color><color=#098200></color>");
    EXPECT_EQ(parser.getFullPhrase(), "<color=#098200>a</color><color=grey>(pause)</color><color=#098200>b</color>");
}

TEST(PhraseParser, InsertedNamesArePlainLettersOfTheirRun) {
    // The names carry a colour marker, a tag and bars, each of which would mean something if it
    // stood in the phrase itself.
    const DialogNames tricky{"*3*[ff0000]|x", "D|g"};
    const MDialogPhraseParser parser("Hi *1*{name}** and {dog}!", Mode::BracketTags, tricky);
    EXPECT_EQ(parser.getLength(), 3 + 13 + 5 + 3 + 1) << "stars and bars of a name are letters";
    for (int letter = 0; letter <= parser.getLength(); ++letter) {
        EXPECT_EQ(parser.getPause(letter), 0) << "a bar in a name does not pause, letter " << letter;
    }
    // Reading the markup back checks what a label would show, without fixing how the brackets are
    // escaped.
    const ui::MarkupText shown = ui::parseMarkup(parser.getFullPhrase());
    EXPECT_EQ(shown.plain, "Hi *3*[ff0000]|x and D|g!");
    // The three runs are "Hi ", the first name, and " and D|g!". The second name joins the default
    // run because ** has ended colour 1.
    ASSERT_EQ(shown.spans.size(), 3u);
    EXPECT_EQ(shown.plain.substr(shown.spans[1].begin, shown.spans[1].end - shown.spans[1].begin), "*3*[ff0000]|x");
    EXPECT_EQ(shown.spans[1].color, render::Color::fromBytes(0x09, 0x82, 0x00)) << "the name keeps colour 1";
    // Cut inside the name: the escaped bracket stays whole.
    const ui::MarkupText cut = ui::parseMarkup(parser.getFormattedPhrase(3 + 4));
    EXPECT_EQ(cut.plain, "Hi *3*[");
}

class PhraseNamesTest : public test::EngineFixture {
protected:
    // Runs after a failed check as well, so the next test also follows a relogin.
    ~PhraseNamesTest() override { Api::relogin(); }
};

TEST_F(PhraseNamesTest, PlaceholdersWithoutAPlayerRecordShowTheirLiterals) {
    Api::relogin();
    SerDialogPhrase phrase;
    phrase.text = "{name} walks {dog}";
    phrase.isTranslated = true;
    EXPECT_EQ(MDialogPhraseParser(phrase, Mode::BracketTags).getFullPhrase(), "[667685]PLAYER_NAME walks DOG_NAME[-]");
}

}  // namespace
}  // namespace bw
