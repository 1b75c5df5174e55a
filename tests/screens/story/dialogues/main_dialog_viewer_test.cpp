/*
 * Runs the full-screen dialogue window against a fake map, with dialogues from the game's data and
 * some made up here. A test starts a dialogue, steps past the opening of two seconds, goes through
 * the phrases with typeWhole() and tapOn(), and reads portraits, texts, the map's trace and the
 * callback results. The end callback comes 0.6 s after closing begins, so a test that waits for it
 * steps a little longer. The fixture replaces the shared heroes and the static skip logger and
 * resets both at its end. The screen tests at the bottom use the full size to compare pixels or
 * save a picture.
 */
#include "screens/story/dialogues/main_dialog_viewer.h"
#include "platform/ui/button.h"

#include "core/json/json_object.h"
#include "game/story/dialogs/ser_all_dialogs.h"
#include "game/story/dialogues/dialog_heroes_holder.h"
#include "platform/audio/recording_output.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/story/dialogues/dialog_phrase_typer.h"
#include "screens/story/dialogues/dialogue_ui_fixture.h"
#include "screens/story/dialogues/main_dialog_viewer_layout.h"
#include "shell/sound/game_sounds.h"
#include "shell/tween/u_tweenable.h"
#include "support/story/fake_dialog_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace bw::test {
namespace {

// Reads the dialogue file from the source tree, so the tests that use d_intro, d_welcome or
// d_after depend on the speakers, the texts and the number of phrases in it.
SerAllDialogs gameDialogs() {
    std::ifstream file(std::filesystem::path(BW_SOURCE_DIR) / "data" / "dialogs.json");
    std::stringstream text;
    text << file.rdbuf();
    return JSONObject::read<SerAllDialogs>(JSONObject::createFromString(text.str()));
}

// Without a hero the field keeps its default and the phrase has no speaker, although its side is
// set all the same.
SerDialogPhrase phrase(const char* text, const char* hero, HeroPosition side, const char* emoji = nullptr) {
    SerDialogPhrase made;
    made.text = text;
    made.isTranslated = true;
    if (hero) made.hero = hero;
    if (emoji) made.heroEmoji = emoji;
    made.heroPosition = side;
    return made;
}

// valString2 carries the character and valString3 the action. A step that concerns no single
// character, such as DialogAutoAnimations, leaves both empty.
SerTaskAction scriptStep(TaskActionType type, const char* hero = "", const char* action = "") {
    SerTaskAction made;
    made.type = type;
    made.valString2 = hero;
    made.valString3 = action;
    return made;
}

class MainDialogViewerTest : public DialogueUiTest {
protected:
    explicit MainDialogViewerTest(int width = 540, int height = 960) : DialogueUiTest(width, height) {
        dialogs = gameDialogs();
        // The characters are built from the dialogues just read. Granny and Grandpa have to be
        // among them, because their entries are dereferenced right away.
        auto heroes = MDialogHerosHolder::gameHeroes(dialogs);
        // A half-screen garden behind Granny for the phrases that name it.
        heroes["Granny"]->backgroundImages["garden"] = "map/tile_meadow";
        heroes["Grandpa"]->backgroundImages["garden"] = "map/tile_meadow";
        // Takes the place of the shared holder's characters before the viewer is built, so the
        // viewer meets the ones with the garden.
        MDialogHerosHolder::Instance().setHeroes(std::move(heroes));
        viewer = &buildMainDialogViewer(root());
        viewer->worldRenderer = &map;
        // The logger is reached through a static function but captures this fixture, which is why
        // the destructor clears it.
        MainDialogViewer::skipLogger() = [this](const SerDialogPhrase& skipped) { skippedAt.push_back(skipped.text); };
        step();
    }
    // Runs after a failed check too. A logger left in place would point to a fixture that no
    // longer exists.
    ~MainDialogViewerTest() override {
        MainDialogViewer::skipLogger() = nullptr;
        MDialogHerosHolder::relogin();
    }

    SerDialog dialogOf(std::vector<SerDialogPhrase> phrases) {
        SerDialog dialog;
        dialog.id = "test";
        dialog.phrases = std::move(phrases);
        return dialog;
    }
    void start(const SerDialog& dialog) {
        viewer->startDialog(dialog, [this](bool success) { results.push_back(success); });
    }
    // Steps until the phrase is typed whole.
    void typeWhole() {
        // "Not typing" also describes a viewer that is still opening, so the shown phrase and the
        // typer's own phrase have to be there as well.
        stepUntil(
            [this] {
                return viewer->currentPhraseShown() && !viewer->textViewer->isTyping() &&
                       viewer->textViewer->currentPhrase();
            },
            900);
    }
    // Waits for the phrase to be typed whole, then taps on to the next one.
    void tapOn() {
        // A tap on a half-typed phrase may merely complete it. Typing it whole first makes the one
        // tap below move on.
        typeWhole();
        viewer->onSkipClick();
        step();
    }
    std::string name(const MainDialogViewer::Hero& slot) const { return slot.nameLabel->text(); }
    std::string picture(const MainDialogViewer::Hero& slot) const { return slot.sprite->spriteName(); }

    SerAllDialogs dialogs;
    FakeDialogMap map;
    MainDialogViewer* viewer = nullptr;
    std::vector<bool> results;
    std::vector<std::string> skippedAt;
};

TEST_F(MainDialogViewerTest, ShowsTheFirstPhraseTwoSecondsAfterOpeningAndEndsAfterClosing) {
    start(*dialogs.getDialog("d_intro"));
    EXPECT_TRUE(viewer->gameObject().activeSelf());
    EXPECT_TRUE(viewer->clickEater->activeSelf());
    EXPECT_TRUE(viewer->buttonSkip->gameObject().activeSelf());
    // 1.9 s and then 2.05 s bracket the opening time of 2 s: no phrase before it, the first one
    // after it.
    stepSeconds(1.9);
    EXPECT_EQ(viewer->currentPhraseShown(), nullptr);
    stepSeconds(0.15);
    ASSERT_NE(viewer->currentPhraseShown(), nullptr);
    EXPECT_EQ(name(viewer->rightHero), "Granny") << "the speaker on the right";
    EXPECT_EQ(picture(viewer->rightHero), "portraits/granny_happy");
    EXPECT_EQ(name(viewer->leftHero), "Alice") << "the next left-hand speaker listens";
    EXPECT_EQ(picture(viewer->leftHero), "portraits/hero_surprised");
    // Leaves time for the portraits to reach their sizes, full for the speaker and 0.8 for the
    // listener.
    stepSeconds(0.5);
    EXPECT_NEAR(viewer->rightHero.spriteNode->getScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(viewer->leftHero.spriteNode->getScale().x, 0.8f, 0.01f);
    EXPECT_NEAR(viewer->leftHero.sprite->color().r, 0.8f, 0.01f) << "the listener is dimmed";

    // The introduction has three phrases, so the third tap begins the closing. Its 0.2 s and the
    // 0.3 s below make 0.5 s, still under 0.6; another 0.15 s passes it.
    for (int i = 0; i < 3; ++i) {
        typeWhole();
        viewer->onSkipClick();
        stepSeconds(0.2);
    }
    EXPECT_TRUE(results.empty());
    stepSeconds(0.3);
    EXPECT_TRUE(results.empty()) << "the end callback comes 0.6 s after the closing began";
    stepSeconds(0.15);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_FALSE(viewer->isRunning());
    EXPECT_FALSE(viewer->clickEater->activeSelf());
    EXPECT_FALSE(viewer->buttonSkip->gameObject().activeSelf()) << "no skip button over the town afterwards";
}

TEST_F(MainDialogViewerTest, ASecondDialogueDuringARunIsRefused) {
    start(*dialogs.getDialog("d_intro"));
    std::vector<bool> second;
    viewer->startDialog(*dialogs.getDialog("d_welcome"), [&second](bool success) { second.push_back(success); });
    // The refusal is reported with false inside the call itself, and the running dialogue's
    // callback stays untouched.
    EXPECT_EQ(second, (std::vector<bool>{false}));
    EXPECT_TRUE(logContains("The dialog is running", engine::LogLevel::Warning));
    EXPECT_TRUE(results.empty());
}

TEST_F(MainDialogViewerTest, AShownDialogueUsesTheMapItCameWithUntilItEnds) {
    // Takes away the fixture's map, so the pointer checked below can come only from showDialog.
    viewer->worldRenderer = nullptr;
    FakeDialogMap lent;
    FakeDialogMap other;
    viewer->showDialog(*dialogs.getDialog("d_welcome"), lent, [this](bool success) { results.push_back(success); });
    EXPECT_EQ(viewer->worldRenderer, &lent);
    // The second call brings a map of its own; a viewer that stored it before refusing would move
    // the running dialogue to the wrong map.
    std::vector<bool> second;
    viewer->showDialog(*dialogs.getDialog("d_after"), other, [&second](bool success) { second.push_back(success); });
    EXPECT_EQ(second, (std::vector<bool>{false}));
    EXPECT_EQ(viewer->worldRenderer, &lent) << "a refused dialogue leaves the running one its map";
    viewer->onSkipWholeDialogClick();
    stepSeconds(MainDialogViewer::kClosingTime + 0.05);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    // The lent map is a local that dies before the viewer does, so a pointer kept beyond the
    // dialogue would dangle.
    EXPECT_EQ(viewer->worldRenderer, nullptr) << "the map is let go with the dialogue";
}

TEST_F(MainDialogViewerTest, AllLeftPhrasesShowNoListenerAndPhrasesWithoutSpeakerKeepThePortraits) {
    // The second phrase is marked Right but has no speaker, so its side must not bring anybody
    // onto the right.
    start(dialogOf({phrase("One", "Hero", HeroPosition::Left), phrase("Two", nullptr, HeroPosition::Right),
                    phrase("Three", "Grandpa", HeroPosition::Left)}));
    stepSeconds(2.2);
    EXPECT_EQ(name(viewer->leftHero), "Alice");
    EXPECT_FALSE(viewer->rightHero.isVisible) << "nobody stands on the right";
    tapOn();
    stepSeconds(0.2);
    EXPECT_EQ(viewer->currentPhraseShown()->text, "Two");
    EXPECT_EQ(name(viewer->leftHero), "Alice") << "a phrase without speaker keeps the portrait";
    EXPECT_FALSE(viewer->rightHero.isVisible) << "it counts as a left-hand phrase";
    tapOn();
    stepSeconds(0.2);
    EXPECT_EQ(name(viewer->leftHero), "Grandpa");
}

TEST_F(MainDialogViewerTest, TheBackgroundBelongsToTheRightHandCharacterDimmedWhileItListens) {
    // Only the second phrase names the background, yet it shows from the first step on, before a
    // phrase is on screen.
    SerDialogPhrase granny = phrase("Look at the garden", "Granny", HeroPosition::Right);
    granny.heroBackground = "garden";
    start(dialogOf({phrase("Hello", "Hero", HeroPosition::Left), granny}));
    step();
    EXPECT_TRUE(viewer->heroBackgroundHolder->activeSelf()) << "the initial background is the first one named";
    EXPECT_EQ(viewer->heroBackgroundSpite->spriteName(), "map/tile_meadow");
    // The opening plus time for the colours to settle. The Hero speaks from the left, so Granny's
    // background is dimmed like a listener.
    stepSeconds(2.7);
    EXPECT_EQ(viewer->currentPhraseShown()->text, "Hello");
    EXPECT_NEAR(viewer->heroBackgroundSpite->color().r, 0.8f, 0.01f);
    EXPECT_GE(viewer->heroBackgroundSpite->height(), 1100) << "the picture covers its holder";
    tapOn();
    // Now Granny speaks, and her background returns to full brightness.
    stepSeconds(0.4);
    EXPECT_NEAR(viewer->heroBackgroundSpite->color().r, 1.0f, 0.01f);
}

TEST_F(MainDialogViewerTest, SkippingOnTheFirstPhraseLogsItAndClosesWithoutTypingTheRest) {
    start(*dialogs.getDialog("d_intro"));
    stepSeconds(2.15);
    viewer->onSkipWholeDialogClick();
    // The logger receives the raw text of the phrase, with {name} still in place.
    EXPECT_EQ(skippedAt, (std::vector<std::string>{"{name}, you came at last! The garden has missed you."}));
    stepSeconds(0.7);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    // The label is still empty after the closing, so none of the later phrases was typed.
    EXPECT_EQ(viewer->textViewer->typeTo->text(), "");
}

TEST_F(MainDialogViewerTest, ASkipDuringTheOpeningClosesOnceAndTheOpeningsTimerDoesNothing) {
    const SerDialog intro = *dialogs.getDialog("d_intro");
    const SerDialog welcome = *dialogs.getDialog("d_welcome");
    std::vector<bool> second;
    // The next dialogue starts from within the end callback. It would be refused if the viewer
    // still counted as running at that moment.
    viewer->startDialog(intro, [&](bool success) {
        results.push_back(success);
        viewer->startDialog(welcome, [&second](bool done) { second.push_back(done); });
    });
    stepSeconds(0.5);
    viewer->onSkipWholeDialogClick();
    EXPECT_TRUE(skippedAt.empty()) << "no phrase was on screen";
    stepSeconds(0.7);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    ASSERT_TRUE(viewer->isRunning()) << "the next dialogue began from the end callback";
    // The skip came at 0.5 s, so the first dialogue ended at about 1.1 s and the second opened
    // then, with its first phrase due at about 3.1 s. This step reaches 2.2 s, past the 2 s at
    // which the first opening's timer was due, and the next one reaches 3.2 s.
    stepSeconds(1.0);
    EXPECT_EQ(viewer->currentPhraseShown(), nullptr) << "the first opening's timer did not step into the second";
    stepSeconds(1.0);
    ASSERT_NE(viewer->currentPhraseShown(), nullptr);
    EXPECT_EQ(viewer->currentPhraseShown()->text, welcome.phrases.front().text);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(MainDialogViewerTest, TwoDialoguesInARowEndWithTheirOwnCallbacks) {
    // One phrase each, so a single tapOn() closes the dialogue.
    const SerDialog first = dialogOf({phrase("First", "Hero", HeroPosition::Left)});
    const SerDialog second = dialogOf({phrase("Second", "Granny", HeroPosition::Right)});
    std::vector<std::string> ends;
    viewer->startDialog(first, [&](bool success) {
        ends.push_back(std::string("first ") + (success ? "true" : "false"));
        viewer->startDialog(second,
                            [&](bool done) { ends.push_back(std::string("second ") + (done ? "true" : "false")); });
    });
    stepSeconds(2.2);
    tapOn();
    stepSeconds(0.7);
    EXPECT_EQ(ends, (std::vector<std::string>{"first true"}));
    // The second dialogue opened when the first one ended, shortly before this point, so another
    // 2.2 s covers its opening.
    stepSeconds(2.2);
    EXPECT_EQ(viewer->currentPhraseShown()->text, "Second");
    tapOn();
    stepSeconds(0.7);
    EXPECT_EQ(ends, (std::vector<std::string>{"first true", "second true"}));
}

TEST_F(MainDialogViewerTest, APhraseAnnouncingATaskShowsItsIcon) {
    auto task = std::make_shared<SerTask>();
    task->setTitle("Plant the front garden");
    task->setIcon("garden");
    // The map finds tasks by id. The first phrase below refers to this entry, the second to an id
    // that has none.
    map.tasks[1] = task;
    SerDialogPhrase announcing = phrase("A task", "Grandpa", HeroPosition::Right);
    announcing.taskId = 1;
    SerDialogPhrase unknown = phrase("No task", "Grandpa", HeroPosition::Right);
    unknown.taskId = 99;
    start(dialogOf({announcing, unknown}));
    stepSeconds(2.2);
    ASSERT_NE(viewer->taskIcon(), nullptr);
    EXPECT_EQ(viewer->taskIcon()->taskTitle->text(), "Plant the front garden");
    // The task's icon name is put behind "task_icons/" to get the sprite.
    EXPECT_EQ(viewer->taskIcon()->taskIcon->spriteName(), "task_icons/garden");
    tapOn();
    stepSeconds(0.2);
    EXPECT_EQ(viewer->taskIcon(), nullptr) << "a task id without task shows no icon";
}

TEST_F(MainDialogViewerTest, ANewSpeakerAndAnAnnouncedTaskPlayTheirSounds) {
    // Ownership moves to the audio system two lines below, so a plain reference is kept for
    // reading. It is good until the previous output is put back at the end.
    auto owned = std::make_unique<audio::RecordingOutput>();
    audio::RecordingOutput& output = *owned;
    auto previous = audio::AudioOutput::setCurrent(std::move(owned));
    auto task = std::make_shared<SerTask>();
    task->setIcon("garden");
    map.tasks[1] = task;
    SerDialogPhrase announcing = phrase("A task", "Grandpa", HeroPosition::Right);
    announcing.taskId = 1;
    // Granny speaks twice and Grandpa once, so the three phrases cover a first speaker, the same
    // speaker again, and a new speaker with a task.
    start(dialogOf(
        {phrase("Hello", "Granny", HeroPosition::Left), phrase("Again", "Granny", HeroPosition::Left), announcing}));
    stepSeconds(2.2);
    const std::string change(game_sounds::kPhraseChange);
    EXPECT_EQ(output.oneShots(), std::vector<std::string>{change});
    tapOn();
    stepSeconds(0.4);
    EXPECT_EQ(output.oneShots(), std::vector<std::string>{change}) << "the same speaker goes on silently";
    tapOn();
    stepSeconds(0.4);
    // The third phrase adds two sounds, the task's first and then the change of speaker.
    EXPECT_EQ(output.oneShots(), (std::vector<std::string>{change, std::string(game_sounds::kNewTask), change}));
    // The checks above are EXPECTs, which carry on after a failure, so the previous output is put
    // back in that case too.
    audio::AudioOutput::setCurrent(std::move(previous));
}

TEST_F(MainDialogViewerTest, CharactersTurnToEachOtherUnlessTheyActedAndTurnBackAfterwards) {
    map.addHero("Hero");
    // An angle unlike the Hero's 45, so the last check can tell whose angle was restored.
    map.addHero("Granny").angle = 10.0f;
    SerDialogPhrase acting = phrase("I'll water", "Hero", HeroPosition::Left);
    acting.actions = {scriptStep(TaskActionType::HeroAction, "Hero", "Watering")};
    SerDialogPhrase again = phrase("Now look", "Granny", HeroPosition::Right);
    SerDialogPhrase reset = phrase("All of us", "Hero", HeroPosition::Left);
    // This step hands turning back to the viewer. It sits on the Hero's own phrase, which shows
    // that it lifts the block his earlier action left.
    reset.actions = {scriptStep(TaskActionType::DialogAutoAnimations)};
    start(dialogOf({phrase("Hi", "Granny", HeroPosition::Right), acting, again, reset}));
    // The characters turn during the start itself, before the opening time has passed.
    EXPECT_EQ(map.trace, (std::vector<std::string>{"Granny turns to Hero", "Hero turns to Granny"}));
    stepSeconds(2.2);
    // Cleared before each tap, so each check lists just what that tap caused.
    map.trace.clear();
    tapOn();
    EXPECT_EQ(map.trace, (std::vector<std::string>{"Hero acts Watering", "Granny turns to Hero"}))
        << "the acting character is not turned";
    // Ends the Hero's action but not the block on turning him; the next tap still turns Granny
    // alone.
    map.finishAction();
    EXPECT_TRUE(viewer->actionsFinished());
    map.trace.clear();
    tapOn();
    EXPECT_EQ(map.trace, (std::vector<std::string>{"Granny turns to Hero"})) << "still blocked after its action";
    map.trace.clear();
    tapOn();
    EXPECT_EQ(map.trace, (std::vector<std::string>{"Hero turns to Granny", "Granny turns to Hero"}))
        << "the automatic animations step lets the viewer turn everybody again";
    map.trace.clear();
    // The fourth phrase was the last, so this tap closes the dialogue and sets both to the angles
    // they had before it.
    tapOn();
    EXPECT_EQ(map.trace, (std::vector<std::string>{"Granny angle 10", "Hero angle 45"})) << "back to the first angles";
}

TEST_F(MainDialogViewerTest, ATapCancelsThePhrasesActionsAndUnblocksItsCharacters) {
    map.addHero("Hero");
    // Long enough that the tap, about 0.2 s into the phrase, comes while it is still being typed
    // and its action still runs.
    SerDialogPhrase acting = phrase("I'll water the flowers by the old fence", "Hero", HeroPosition::Left);
    acting.actions = {scriptStep(TaskActionType::HeroAction, "Hero", "Watering")};
    start(dialogOf({acting}));
    stepSeconds(2.2);
    EXPECT_FALSE(viewer->actionsFinished());
    EXPECT_TRUE(viewer->previousHeroes().contains("Hero"));
    map.trace.clear();
    viewer->onSkipClick();
    // Cancelling resets the character on the map and takes it off the list of those that have
    // acted, so the viewer may turn it again.
    EXPECT_EQ(map.trace, (std::vector<std::string>{"Hero resets"}));
    EXPECT_TRUE(viewer->actionsFinished());
    EXPECT_FALSE(viewer->previousHeroes().contains("Hero"));
    // The end of the cancelled action arrives late and must not set off another one.
    map.finishAction();
    EXPECT_TRUE(map.pendingActions.empty());
}

// One pixel for each unit of the UI root, so positions in units can be used as pixel positions.
class MainDialogViewerScreenTest : public MainDialogViewerTest {
protected:
    MainDialogViewerScreenTest() : MainDialogViewerTest(1080, 1920) {}
};

TEST_F(MainDialogViewerScreenTest, TheHalfScreenBackgroundStaysInsideItsHalf) {
    SerDialogPhrase granny = phrase("Look at the garden", "Granny", HeroPosition::Right);
    granny.heroBackground = "garden";
    start(dialogOf({granny}));
    stepSeconds(2.7);
    // Half of the 1080 units is 540. A narrower picture would stay in its half without being
    // clipped, and the pixel check on the left would prove nothing.
    ASSERT_GT(viewer->heroBackgroundSpite->width(), 540) << "the picture is wider than its half";
    // Above the portraits, one point in each half; the screen is 1080 x 1920 pixels, y from the top.
    const int y = 960 - 500;
    // The same scene is read with and without the background. Row 460 lies 500 units above the
    // middle; column 240 is in the left half and 810 in the centre of the right one. Equal pixels
    // on the left and different ones on the right show where the picture reaches.
    const render::Image withBackground = renderer().readPixels();
    viewer->heroBackgroundHolder->setActive(false);
    // The hidden holder shows in the pixels only after another frame has been drawn.
    step();
    const render::Image without = renderer().readPixels();
    EXPECT_EQ(withBackground.at(240, y), without.at(240, y)) << "nothing of it in the left half";
    EXPECT_NE(withBackground.at(810, y), without.at(810, y)) << "it shows in the right half";
}

TEST_F(MainDialogViewerScreenTest, TheIntroMidTyping) {
    addTownBackdrop();
    auto task = std::make_shared<SerTask>();
    task->setTitle("Plant the front garden");
    task->setIcon("garden");
    map.tasks[1] = task;
    // A copy, so that adding a background leaves the dialogues read by the fixture as they were.
    SerDialog intro = *dialogs.getDialog("d_intro");
    // The third phrase names the garden, but as the first background named it is on screen from
    // the start, also during the second phrase checked below.
    intro.phrases[2].heroBackground = "garden";
    start(intro);
    stepSeconds(2.2);
    tapOn();
    // The second phrase, with its colour run, half typed.
    stepUntil([this] { return viewer->textViewer->currentLength() >= 20; }, 300);
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("dialogue_intro_typing.png")));
    EXPECT_EQ(name(viewer->leftHero), "Alice");
    EXPECT_EQ(name(viewer->rightHero), "Grandpa") << "the next right-hand speaker listens";
    // Looks in the label's raw text: the run's colour tag stands directly before its first word,
    // which falls within the first 20 letters.
    EXPECT_NE(viewer->textViewer->typeTo->text().find("[098200]wild"), std::string::npos);
    EXPECT_TRUE(viewer->heroBackgroundHolder->activeSelf());
}

}  // namespace
}  // namespace bw::test
