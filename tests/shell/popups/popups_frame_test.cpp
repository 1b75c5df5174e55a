/*
 * Checks the standard pop-up frame: its size and place, how it appears and leaves, its theme, its
 * title and close button, and its sounds. The frame tests open the town in SetUp, then call
 * openFramed, which registers a scene with the wanted size and animation flags and opens it on the
 * town. It returns while the frame is still at the start of its animation, so a test can check the
 * starting position and then step frames to follow the movement. The sound test builds its own
 * scene, because its clips must be set before the pop-up opens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/resources/sprite_names.h"
#include "platform/audio/recording_output.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/popups/i_pop_up_theme.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_holder.h"
#include "shell/popups/popups_fixture.h"
#include "shell/widgets/gg_button.h"

namespace bw::test {
namespace {

using Size = PopUpHolder::Size;

class PopUpFrameTest : public PopUpsTest {
protected:
    // The town has to be open before openFramed, which passes it as the parent of the pop-up.
    void SetUp() override { town = openSceneNow<TownScene>("Town"); }

    // The frame's holder of a pop-up laid out at `size`, opened on the town.
    PopUpHolder& openFramed(Size size, bool fadeIn = false, bool bottomToTop = false) {
        // The builder copies the arguments, as it runs later, when the scene is opened. Both flags
        // are set inside it so that they are in place before the frame starts to appear.
        engine().scenes().registerScene("Framed", [=](engine::GameObject& root) {
            auto* popUp = root.addComponent<PlainPopUp>();
            PopUpFrame frame = buildPopUpFrame(root, *popUp, size);
            popUp->popUpHolder->forceFadeIn = fadeIn;
            popUp->popUpHolder->moveBottomToTop = bottomToTop;
            (void)frame;
        });
        // Stored in the member, since tests need the pop-up as well as the returned holder.
        popUp = openPopUpNow<PlainPopUp>(town, "Framed");
        return *popUp->popUpHolder;
    }

    static engine::Vector3 framePosition(PopUpHolder& holder) { return holder.transform().localPosition(); }

    TownScene* town = nullptr;
    PlainPopUp* popUp = nullptr;
};

// Expected result for one size. The y is the height at which the frame rests, and the sprite is
// the picture chosen from those the test assigns.
struct FrameSize {
    Size size;
    int width;
    int height;
    float y;
    const char* sprite;
};

class PopUpFrameSizeTest : public PopUpFrameTest, public ::testing::WithParamInterface<FrameSize> {};

TEST_P(PopUpFrameSizeTest, TheFrameTakesTheSizeAndPlaceOfItsStyleSheet) {
    PopUpHolder& holder = openFramed(GetParam().size);
    PopUpBackground& pictures = *holder.background();
    // The frame was already laid out on opening, so these pictures take effect through the
    // updateSize call that follows. Distinct names show which field each size reads.
    pictures.popupBackgroundSmall = "ui/popup_small";
    pictures.popupBackgroundBig = "ui/popup_big";
    pictures.popupBackgroundBigSquare = "ui/popup_big_square";
    pictures.popupBackgroundSmallRectangle = "ui/popup_rectangle";
    holder.updateSize();
    const ui::Sprite* background = holder.backgroundSprite();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->width(), GetParam().width);
    EXPECT_EQ(background->height(), GetParam().height);
    EXPECT_EQ(background->transform().localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(background->spriteName(), GetParam().sprite);
    EXPECT_EQ(holder.widget->width(), GetParam().width);
    EXPECT_EQ(holder.widget->height(), GetParam().height);
    // Only y is compared, because the frame has just opened and its x is still at the start of the
    // slide.
    EXPECT_FLOAT_EQ(framePosition(holder).y, GetParam().y);
}

// Big is the one size that rests off the centre line, at 17. Both rectangle sizes share one
// picture and differ in width and height alone.
INSTANTIATE_TEST_SUITE_P(Sizes, PopUpFrameSizeTest,
                         ::testing::Values(FrameSize{Size::Small, 858, 1010, 0.0f, "ui/popup_small"},
                                           FrameSize{Size::Big, 1046, 1586, 17.0f, "ui/popup_big"},
                                           FrameSize{Size::BigSquare, 1146, 1010, 0.0f, "ui/popup_big_square"},
                                           FrameSize{Size::SmallRectangle, 717, 447, 0.0f, "ui/popup_rectangle"},
                                           FrameSize{Size::MiddleRectangle, 1004, 626, 0.0f, "ui/popup_rectangle"}));

TEST_F(PopUpFrameTest, TheFrameSlidesInFromTheLeftAfterTwoFramesAndOutToTheRight) {
    PopUpHolder& holder = openFramed(Size::SmallRectangle);
    // The start lies two frame widths to the left, -1434 for a width of 717.
    EXPECT_FLOAT_EQ(framePosition(holder).x, -2.0f * 717.0f);
    // The frame holds still for two frames and moves on the third, so the clock below starts when
    // the slide is already under way; the tolerance of two frame times covers that.
    step(2);
    EXPECT_FLOAT_EQ(framePosition(holder).x, -2.0f * 717.0f);
    step();
    EXPECT_GT(framePosition(holder).x, -2.0f * 717.0f);
    const double start = engine().time().time();
    stepUntil([&] { return popUp->fullyVisible(); });
    EXPECT_NEAR(engine().time().time() - start, PopUpHolder::kSlideInSeconds, 2 * kFrameTime);
    EXPECT_FLOAT_EQ(framePosition(holder).x, 0.0f);

    // The pop-up is destroyed once it has slid out, so its end is watched through a Ref and not
    // through the raw pointer.
    engine::Ref<PlainPopUp> alive(popUp);
    popUp->hide();
    step(6);
    EXPECT_GT(framePosition(holder).x, 0.0f);
    stepUntil([&] { return !alive; });
}

TEST_F(PopUpFrameTest, AFrameMovingBottomToTopSlidesUpFromBelow) {
    PopUpHolder& holder = openFramed(Size::SmallRectangle, false, true);
    // Here the start is two frame heights below, -894 for a height of 447, and x is at its final
    // value from the beginning.
    EXPECT_FLOAT_EQ(framePosition(holder).y, -2.0f * 447.0f);
    EXPECT_FLOAT_EQ(framePosition(holder).x, 0.0f);
    waitFullyVisible(*popUp);
    EXPECT_FLOAT_EQ(framePosition(holder).y, 0.0f);
}

TEST_F(PopUpFrameTest, AFadingFrameFadesInOverFourTenthsWithoutMoving) {
    PopUpHolder& holder = openFramed(Size::SmallRectangle, true);
    EXPECT_EQ(holder.widget->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(framePosition(holder).x, 0.0f);
    // Passes the two frames of waiting, so that the measured time covers the fade alone.
    step(2);
    const double start = engine().time().time();
    stepUntil([&] { return popUp->fullyVisible(); });
    EXPECT_NEAR(engine().time().time() - start, PopUpHolder::kFadeInSeconds, 2 * kFrameTime);
    EXPECT_EQ(holder.widget->alpha(), 1.0f);
    // It still slides out.
    popUp->hide();
    step(6);
    // The forced fade applies to appearing only; on hiding, x grows as it does for a sliding
    // frame.
    EXPECT_GT(framePosition(holder).x, 0.0f);
}

TEST_F(PopUpFrameTest, ABlackFrameFillsTheScreenAndFadesInAndOut) {
    PopUpHolder& holder = openFramed(Size::BlackPopUp);
    const ui::UiRoot* root = popUp->gameObject().getComponent<ui::UiRoot>();
    EXPECT_EQ(holder.widget->width(), ui::kDesignWidth);
    // The height comes from the root's active height and not from a fixed number, so it follows
    // the shape of the screen.
    EXPECT_EQ(holder.widget->height(), root->activeHeight());
    EXPECT_EQ(holder.widget->alpha(), 0.0f);
    waitFullyVisible(*popUp);
    EXPECT_EQ(holder.widget->alpha(), 1.0f);

    popUp->hide();
    // Six frames end in the middle of the fade-out, which is why alpha has to lie strictly between
    // 0 and 1 while x stays at 0.
    step(6);
    EXPECT_LT(holder.widget->alpha(), 1.0f);
    EXPECT_GT(holder.widget->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(framePosition(holder).x, 0.0f);
}

// Returns whatever its fields hold; left as constructed, it names no pictures and has a white
// title colour.
class Theme : public IPopUpTheme {
public:
    std::string popUpBackground() const override { return background; }
    std::string popUpCloseButton() const override { return closeButton; }
    render::Color popUpTitleColor() const override { return titleColor; }

    std::string background;
    std::string closeButton;
    render::Color titleColor = render::Color::white();
};

TEST_F(PopUpFrameTest, AThemeChangesOnlyWhatItHas) {
    PopUpHolder& holder = openFramed(Size::Small);
    ui::Label& title = *popUp->popUpBackground->popUpTitle;
    // Taken before any theme is applied, to be compared after the default theme, which must leave
    // the title as it was.
    const render::Color titleColor = title.color();
    auto* closeSprite = popUp->popUpBackground->closeButton->getComponent<ui::Sprite>();

    popUp->applyTheme(Theme{});
    EXPECT_EQ(holder.backgroundSprite()->spriteName(), sprite_names::kPanelFrame);
    EXPECT_EQ(closeSprite->spriteName(), sprite_names::kCloseButton);
    EXPECT_EQ(title.color(), titleColor);

    Theme board;
    board.background = "board/popup";
    board.closeButton = "board/close";
    board.titleColor = render::Color::fromBytes(20, 90, 160);
    // The same label and sprite components are read again, so a theme has to change them in place
    // rather than build new ones.
    popUp->applyTheme(board);
    EXPECT_EQ(holder.backgroundSprite()->spriteName(), "board/popup");
    EXPECT_EQ(closeSprite->spriteName(), "board/close");
    EXPECT_EQ(title.color(), board.titleColor);
}

TEST_F(PopUpFrameTest, TheTitleAndTheCloseButtonAreReachedThroughThePopUp) {
    openFramed(Size::Small);
    popUp->setTitle("Daily bonus");
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Daily bonus");
    popUp->popUpBackground->hideCloseButton();
    // Hiding switches off the button's whole object, not just the button component.
    EXPECT_FALSE(popUp->popUpBackground->closeButton->gameObject().activeSelf());
}

TEST_F(PopUpsTest, TheBackgroundPlaysItsSoundsWhenThePopUpOpensAndCloses) {
    auto owned = std::make_unique<audio::RecordingOutput>();
    // Ownership moves to the audio system on the next line, so this raw pointer is the test's way
    // to the recorded sounds. It must not be used once the output is replaced at the end.
    audio::RecordingOutput* output = owned.get();
    audio::AudioOutput::setCurrent(std::move(owned));
    engine().scenes().registerScene("Loud", [](engine::GameObject& root) {
        auto* popUp = root.addComponent<PlainPopUp>();
        PopUpFrame frame = buildPopUpFrame(root, *popUp, Size::Small);
        // The clips are assigned while the scene is built, so the opening sound is known when the
        // pop-up opens.
        frame.background->soundOnOpen = audio::clipNamed("ui/popup_open");
        frame.background->soundOnClose = audio::clipNamed("ui/popup_close");
    });
    TownScene* town = openSceneNow<TownScene>("Town");
    PlainPopUp* popUp = openPopUpNow<PlainPopUp>(town, "Loud");
    EXPECT_EQ(output->oneShots(), std::vector<std::string>{"ui/popup_open"});
    popUp->hide();
    // No frame is stepped after hide, so the closing sound has to start within that call.
    EXPECT_EQ(output->oneShots(), (std::vector<std::string>{"ui/popup_open", "ui/popup_close"}));
    // The current output is shared by the process, so the recording one is removed before the next
    // test.
    audio::AudioOutput::setCurrent(nullptr);
}

}  // namespace
}  // namespace bw::test
