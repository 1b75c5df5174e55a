/*
 * Runs a DialogPhraseTyper on a label with the engine's clock and checks when letters appear and
 * what a tap does. type() hands over a parsed phrase with a callback, the typer writes ever longer
 * cuts of it into the label, and secondsUntilShown() times the arrival of one cut. Two counters
 * keep the end of the typing apart from the wish to continue. The tests for filling short phrases
 * and for replacement characters need no waiting.
 */
#include "screens/story/dialogues/dialog_phrase_typer.h"

#include "platform/ui/label.h"
#include "screens/story/dialogues/dialogue_ui_fixture.h"
#include "shell/tween/u_tween_manager.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

const DialogNames kNames{"Mia", "Rex"};

class TyperTest : public DialogueUiTest {
protected:
    TyperTest() {
        engine::GameObject* object = engine::GameObject::create("Typer", &root());
        label = object->addComponent<ui::Label>();
        label->setSize(900, 300);
        label->setFontSize(60);
        typer = object->addComponent<DialogPhraseTyper>();
        // Label and tween manager are set before the first step, so the component's first frame
        // finds both.
        typer->typeTo = label;
        typer->tween = object->addComponent<UTweenManager>();
        typer->signalOnFinishedTyping.addListener([this](bool) { ++finishedSignals; });
        step();
    }

    void type(const char* text) {
        typer->typePhrase(std::make_unique<MDialogPhraseParser>(text, MDialogPhraseParser::Mode::BracketTags, kNames),
                          [this] { ++callbacks; });
    }
    // The seconds until the label has shown `letters` letters.
    double secondsUntilShown(int letters) {
        const double start = engine().time().time();
        // The label must hold exactly this cut at the end of a frame. One frame can show several
        // letters, so ask for a cut that stays a while, such as the last one or one before a
        // pause.
        const std::string wanted = typer->currentPhrase()->getFormattedPhrase(letters);
        stepUntil([&] { return label->text() == wanted; }, 2000);
        return engine().time().time() - start;
    }

    ui::Label* label = nullptr;
    DialogPhraseTyper* typer = nullptr;
    int callbacks = 0;
    int finishedSignals = 0;
};

TEST_F(TyperTest, WaitsALetterTimeAndThePausesBeforeTheNextLetter) {
    // The delay is 0.01 s for a letter plus 0.2 s for each bar before it: 0.21 and 0.41. In the
    // third phrase letter 2 is the space, which takes no time.
    EXPECT_FLOAT_EQ(DialogPhraseTyper::delayBefore(MDialogPhraseParser("a|b", {}, kNames), 2), 0.21f);
    EXPECT_FLOAT_EQ(DialogPhraseTyper::delayBefore(MDialogPhraseParser("a||b", {}, kNames), 2), 0.41f);
    EXPECT_FLOAT_EQ(DialogPhraseTyper::delayBefore(MDialogPhraseParser("a b", {}, kNames), 2), 0.0f);

    type("a||b");
    // Waiting for the first letter sets the start, so the next measurement covers just the gap
    // between the two.
    secondsUntilShown(1);
    const double wait = secondsUntilShown(2);
    EXPECT_NEAR(wait, 0.41, 1.5 * kFrameTime) << "the second letter follows the first after 0.01 s + 2 x 0.2 s";
    EXPECT_FALSE(typer->isTyping());
    EXPECT_EQ(finishedSignals, 1);
    EXPECT_EQ(callbacks, 0) << "finishing the typing does not continue";
}

TEST_F(TyperTest, TypesALongPhraseAtALetterTimeEachEvenAcrossFrames) {
    type("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv");
    ASSERT_EQ(typer->currentPhrase()->getLength(), 100);
    // 100 letters at 0.01 s make 1 s. With one letter a frame, a frame longer than 0.01 s would
    // stretch this well beyond the tolerance.
    const double seconds = secondsUntilShown(100);
    EXPECT_NEAR(seconds, 1.0, 2 * kFrameTime) << "a frame shows every letter that is due";
}

TEST_F(TyperTest, ATapFinishesThePhraseAndContinuesOnlyWhenItWasNearlyWhole) {
    struct Row {
        const char* name;
        int missingAtTap;
        int callbacksAfterTap;
    };
    // The two rows sit on either side of the limit. With 7 of the 20 letters missing a tap
    // completes the phrase and continues; with 8 missing it just completes it.
    for (const Row& row : {Row{"seven missing", 7, 1}, Row{"eight missing", 8, 0}}) {
        SCOPED_TRACE(row.name);
        callbacks = 0;
        // A pause after every letter: one letter a frame at most.
        std::string paused;
        for (char letter = 'a'; letter < 'a' + 20; ++letter) paused += std::string(1, letter) + "|";
        type(paused.c_str());
        const int length = typer->currentPhrase()->getLength();
        stepUntil([&] { return typer->currentLength() == length - row.missingAtTap; }, 600);
        typer->skip();
        EXPECT_FALSE(typer->isTyping());
        EXPECT_EQ(label->text(), typer->currentPhrase()->getFullPhrase());
        EXPECT_EQ(callbacks, row.callbacksAfterTap);
        // After "eight missing" the first of these taps runs the callback and the second adds
        // nothing; after "seven missing" both add nothing.
        typer->skip();
        typer->skip();
        EXPECT_EQ(callbacks, 1) << "the next tap continues, and the callback runs once";
    }
}

TEST_F(TyperTest, CleaningEmptiesTheLabelAndStopsTheTyping) {
    type("a long phrase to be dropped");
    step(3);
    typer->clean();
    EXPECT_EQ(label->text(), "");
    // The phrase has 22 letters besides its spaces, about 0.22 s of typing, so leftover timers
    // would have shown themselves by now.
    stepSeconds(0.5);
    EXPECT_EQ(label->text(), "") << "the dropped phrase's timers type nothing";
    typer->skip();
    EXPECT_EQ(callbacks, 0);
}

// Four letters leave 6 to fill, which gives three times " _"; nine leave 1, too few for a single
// one. Eleven exceed the minimum, so not even the tag is added.
TEST_F(TyperTest, ShortPhrasesAreFilledToTheRoomOfALongerOne) {
    typer->minTextLength = 10;
    type("abcd");
    EXPECT_EQ(typer->wrapString("x"), "x[00000000] _ _ _");
    type("abcdefghi");
    EXPECT_EQ(typer->wrapString("x"), "x[00000000]") << "a difference of 1 gets only the tag";
    type("abcdefghijk");
    EXPECT_EQ(typer->wrapString("x"), "x");
}

TEST(ReplacementCharacters, OnlyThoseBetweenTwoOthersStay) {
    const std::string r = "\xEF\xBF\xBD";
    EXPECT_EQ(removeLonelyReplacementCharacters("a" + r + "b"), "ab");
    // Only the middle one has a replacement character on both sides, so one of the three remains.
    EXPECT_EQ(removeLonelyReplacementCharacters(r + r + r), r);
    EXPECT_EQ(removeLonelyReplacementCharacters("plain"), "plain");
}

}  // namespace
}  // namespace bw::test
