/*
 * Exercises the floating speech bubble: phrases follow each other after a time set by their
 * length, the bubble fades, and a callback reports the end. start() gives the viewer a dialogue, a
 * character to follow and a tagged callback; the tests then step the clock and compare the label's
 * text and the collected results. The character is shared with the viewer, so a test can move it,
 * take it off screen or remove it in mid-dialogue. Being replaced while running reports false,
 * while running out, being stopped or losing the character reports true.
 */
#include "screens/story/dialogues/floating_dialog_viewer.h"

#include "game/story/dialogues/short_phrases_holder.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/story/dialogues/dialogue_ui_fixture.h"
#include "screens/story/dialogues/floating_dialog_viewer_layout.h"
#include "shell/tween/u_tweenable.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

class FakeFollowTarget : public IDialogFollowTarget {
public:
    // An empty position stands for a character without a transform.
    std::optional<engine::Vector3> mapPosition() const override { return position; }
    bool isOnScreen() const override { return onScreen; }

    std::optional<engine::Vector3> position = engine::Vector3{0.0f, 0.0f, 0.0f};
    bool onScreen = true;
};

// Map positions are interface positions already.
class FakeBubbleCamera : public IDialogBubbleCamera {
public:
    engine::Vector3 convertMapToScreenCoordinates(const engine::Vector3& mapPosition) const override {
        return mapPosition;
    }
    float getCameraZoom() const override { return 2.5f; }
};

SerDialog dialogOf(std::initializer_list<const char*> texts) {
    SerDialog dialog;
    for (const char* text : texts) {
        SerDialogPhrase phrase;
        phrase.text = text;
        phrase.isTranslated = true;
        dialog.phrases.push_back(phrase);
    }
    return dialog;
}

class FloatingDialogViewerTest : public DialogueUiTest {
protected:
    explicit FloatingDialogViewerTest(int width = 540, int height = 960) : DialogueUiTest(width, height) {
        viewer = &buildFloatingDialogViewer(root());
        viewer->input = &camera;
        step();
    }
    void start(const SerDialog& dialog, const char* tag = "first") {
        // The callback keeps the tag as a pointer, so it has to outlive the dialogue; the tests
        // pass literals.
        viewer->startDialog(dialog, follow, [this, tag](bool success) {
            results.push_back(std::string(tag) + (success ? " true" : " false"));
        });
    }
    std::string shownText() const { return viewer->dialogTextLabel->text(); }

    std::shared_ptr<FakeFollowTarget> follow = std::make_shared<FakeFollowTarget>();
    FakeBubbleCamera camera;
    FloatingDialogViewer* viewer = nullptr;
    std::vector<std::string> results;
};

TEST_F(FloatingDialogViewerTest, ShowsEachPhraseForATenthOfASecondALetter) {
    start(dialogOf({"abcdefghijklmnopqrstuvwxyz0123", "next"}));
    stepSeconds(0.12);
    EXPECT_EQ(shownText(), "[667685]abcdefghijklmnopqrstuvwxyz0123[-]");
    EXPECT_GT(viewer->panel->getAlphaWidget(), 0.0f);
    // 0.12 + 2.85 = 2.97 s, just short of the 3 s of 30 letters. phraseIndex() is already 1 while
    // the first phrase stands, so it names the phrase to come.
    stepSeconds(2.85);
    EXPECT_EQ(viewer->phraseIndex(), 1u) << "30 letters stay 3 s";
    stepSeconds(0.2);
    EXPECT_EQ(shownText(), "[667685]next[-]");
    // The background is 80 units wider than the printed text, rounded to the nearest unit: a text
    // of 100.6 gives 181.
    EXPECT_EQ(viewer->dialogBackground->width(), static_cast<int>(viewer->dialogTextLabel->printedSize().x + 80.5f));
    // "next" has 4 letters and stays 0.4 s; the rest leaves room for the fade.
    stepSeconds(0.4 + 0.25);
    EXPECT_EQ(results, (std::vector<std::string>{"first true"})) << "it ran out and faded";
    EXPECT_FALSE(viewer->isShown());
}

TEST_F(FloatingDialogViewerTest, ANewDialogueReplacesARunningOneWhoseCallbackGetsFalse) {
    start(dialogOf({"old phrase"}));
    stepSeconds(0.3);
    start(dialogOf({"new", "second"}), "second");
    // No frame is stepped in between: the old callback runs inside the second startDialog.
    EXPECT_EQ(results, (std::vector<std::string>{"first false"}));
    stepSeconds(0.12);
    EXPECT_EQ(shownText(), "[667685]new[-]") << "the new dialogue starts from its first phrase";
}

TEST_F(FloatingDialogViewerTest, AStoppedDialogueReportsTrueAfterItsFadeOrWhenANewOneCutsTheFadeShort) {
    start(dialogOf({"a phrase to stop"}));
    stepSeconds(0.3);
    viewer->stopDialogs(0.2f);
    // The text goes at once, but the callback waits for the 0.2 s fade.
    EXPECT_EQ(shownText(), "");
    EXPECT_TRUE(results.empty());
    stepSeconds(0.25);
    EXPECT_EQ(results, (std::vector<std::string>{"first true"}));

    results.clear();
    start(dialogOf({"another phrase"}));
    stepSeconds(0.3);
    viewer->stopDialogs(0.2f);
    stepSeconds(0.05);
    // The new dialogue arrives 0.05 s into a fade of 0.2 s. The stopped one had already ended by
    // request, so it reports true at once and not the false of a replaced dialogue.
    start(dialogOf({"cut short"}), "second");
    EXPECT_EQ(results, (std::vector<std::string>{"first true"})) << "the cut fade still ends the stopped dialogue";
    // "cut short" has 9 letters and stays 0.9 s; 0.12 s before it and 0.3 s after it cover the
    // appearance and the fade.
    stepSeconds(0.12 + 0.9 + 0.3);
    EXPECT_EQ(results, (std::vector<std::string>{"first true", "second true"}));
}

TEST_F(FloatingDialogViewerTest, ACharacterOffScreenRunsThroughItsDialogueAndTheHideIsNotRestarted) {
    start(dialogOf({"one long phrase here", "two long phrase here", "three long phrase"}));
    stepSeconds(0.12);
    follow->onScreen = false;
    // The three phrases have 20, 20 and 17 letters and would take 5.7 s to read. Off screen, three
    // frames are enough to get past them.
    step(3);
    EXPECT_TRUE(viewer->isHiding()) << "phrase by phrase at once, then the hide";
    // Being off screen asks for the hide in each frame. If that began the fade anew, it would not
    // end within this time.
    stepSeconds(0.25);
    EXPECT_EQ(results, (std::vector<std::string>{"first true"})) << "the fade ends although it stays off screen";
}

TEST_F(FloatingDialogViewerTest, ACharacterWithoutTransformEndsItsDialogueOnce) {
    start(dialogOf({"a phrase"}));
    stepSeconds(0.12);
    follow->position.reset();
    stepSeconds(0.3);
    EXPECT_EQ(results, (std::vector<std::string>{"first true"}));
}

TEST_F(FloatingDialogViewerTest, TheBubbleStaysInsideTheAllowedZone) {
    start(dialogOf({"over the edge"}));
    // Far beyond the upper right corner. The fake camera passes the position on unchanged, so
    // keeping the bubble in the zone is left to the viewer.
    follow->position = engine::Vector3{2000.0f, 3000.0f, 0.0f};
    stepSeconds(0.15);
    const ui::Widget& zone = *viewer->dialogAllowedZone;
    // The zone's position is used as its lower left corner and the bubble's as its centre, hence
    // the half sizes below.
    const engine::Vector3 corner = zone.transform().localPosition();
    const engine::Vector3 centre = viewer->dialogBackground->transform().localPosition();
    const auto halfWidth = static_cast<float>(viewer->dialogBackground->width()) / 2.0f;
    const auto halfHeight = static_cast<float>(viewer->dialogBackground->height()) / 2.0f;
    EXPECT_FLOAT_EQ(centre.x, corner.x + static_cast<float>(zone.width()) - halfWidth);
    EXPECT_LE(centre.y + halfHeight, corner.y + static_cast<float>(zone.height()) + 0.5f);
    EXPECT_GE(centre.y - halfHeight, corner.y - 0.5f);
}

TEST_F(FloatingDialogViewerTest, ARemarkOfThreePiecesShowsThreeBubbles) {
    ShortPhraseList list;
    // A slash separates the pieces, and the space after the second slash is dropped.
    list.list = {"First piece/Second piece/ Third piece"};
    const std::optional<SerDialog> remark = list.getDialog();
    ASSERT_TRUE(remark);
    ASSERT_EQ(remark->phrases.size(), 3u);
    EXPECT_EQ(remark->phrases[2].text, "Third piece");
    start(*remark);
    std::vector<std::string> seen;
    stepUntil(
        [&] {
            // Notes a text only when it differs from the last one, so each bubble appears once
            // however many frames it stays. The leading "" is the label before the first phrase.
            if (seen.empty() || seen.back() != shownText()) seen.push_back(shownText());
            return !results.empty();
        },
        600);
    EXPECT_EQ(seen, (std::vector<std::string>{"", "[667685]First piece[-]", "[667685]Second piece[-]",
                                              "[667685]Third piece[-]"}));
}

// Draws at 1080 x 1920 pixels, the size of the UI root in units, for a picture at full scale.
class FloatingDialogViewerScreenTest : public FloatingDialogViewerTest {
protected:
    FloatingDialogViewerScreenTest() : FloatingDialogViewerTest(1080, 1920) {}
};

TEST_F(FloatingDialogViewerScreenTest, ABubbleOverTheMainCharacter) {
    addTownBackdrop();
    engine::GameObject* hero = engine::GameObject::create("Hero", &root());
    hero->transform().setLocalPosition({-120.0f, -200.0f, 0.0f});
    auto* figure = hero->addComponent<ui::Sprite>();
    figure->setSprite("portraits/hero_default");
    figure->setSize(220, 220);
    // The top edge of the figure: its centre is at -200 and half its height is 110.
    follow->position = engine::Vector3{-120.0f, -90.0f, 0.0f};
    start(dialogOf({"Nice to see you again, {name}!"}));
    stepSeconds(0.4);
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("dialogue_bubble.png")));
    // The fixture sets up no player record, so the placeholder shows its literal.
    EXPECT_EQ(shownText(), "[667685]Nice to see you again, PLAYER_NAME![-]");
}

}  // namespace
}  // namespace bw::test
