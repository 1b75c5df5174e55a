/*
 * Builds a screen of palette labels, styled buttons and a two-state price row, renders it and
 * checks the result by sampling pixels. The helpers assemble each widget while its object is
 * inactive and then activate it; amounts are set after a first frame, and the frame is read back
 * after two more. Text is checked by counting samples near a colour along one row, flat areas by
 * single samples. The price row is then switched and read again from a new frame.
 */
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/shell_ui_test.h"
#include "shell/widgets/state_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace bw::test {
namespace {

using LabelColor = CandyLabel::LabelColor;
using Style = CandyButton::Style;

const render::Color kCard = render::Color::fromBytes(250, 246, 236);
const render::Color kGreen = render::Color::fromBytes(72, 178, 72);
const render::Color kOrange = render::Color::fromBytes(244, 152, 40);
const render::Color kGold = render::Color::fromBytes(250, 200, 40);
const render::Color kViolet = render::Color::fromBytes(140, 90, 220);

// Compares the channels one by one and leaves alpha out. A difference of 12 still passes and 13 in
// a single channel fails, so gold (250, 200, 40) and orange (244, 152, 40) stay distinct through
// their green, 48 apart.
bool near(render::Rgba8 a, render::Rgba8 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

ui::Sprite& block(engine::GameObject& object, int width, int height, render::Color color, int depth) {
    auto* sprite = object.addComponent<ui::Sprite>();
    sprite->setSize(width, height);
    sprite->setColor(color);
    sprite->setDepth(depth);
    return *sprite;
}

class StyledScreenTest : public ShellUiTest {
protected:
    // A label as its template authors it: the palette colour of its style, a bold font.
    CandyLabel& styledLabel(const std::string& text, LabelColor color, float y) {
        engine::GameObject& object = child(text, 0, y);
        // Kept inactive until the colour, font and text are in place, so the label does not come
        // alive half configured.
        object.setActive(false);
        auto* label = object.addComponent<ui::Label>();
        label->setSize(800, 110);
        label->setFontSize(90);
        label->setFont(render::FontFace::Bold);
        label->setDepth(2);
        label->setColor(CandyLabel::getColorNotNull(color));
        auto* candy = object.addComponent<CandyLabel>();
        candy->labelColor = color;
        candy->labelText = text;
        object.setActive(true);
        return *candy;
    }

    // A button with a white title; with an amount, also a right label and a coin icon beside it.
    CandyButton& styledButton(Style style, const std::string& title, render::Color background, float y,
                              bool withAmount = true) {
        engine::GameObject& object = child(title, 0, y);
        // The whole button, child labels and coin included, is put together while inactive,
        // because the button component needs its label, rightLabel and rightIconPlace references
        // set before it starts working.
        object.setActive(false);
        // Depths order the parts: the card is at 0, this background at 1, the texts at 3 and the
        // coin at 4, so the higher ones are seen over the lower ones.
        block(object, 640, 150, background, 1);
        object.addComponent<ui::Button>();
        auto* button = object.addComponent<CandyButton>();
        button->buttonStyle = style;
        button->labelText = title;
        auto* label = child("label", 0, 0, &object).addComponent<ui::Label>();
        label->setSize(460, 110);
        label->setFontSize(70);
        label->setFont(render::FontFace::Bold);
        label->setDepth(3);
        label->setColor(CandyLabel::getColorNotNull(LabelColor::PlayButtonColor));
        button->label = label;
        // With no amount, rightLabel and rightIconPlace keep their defaults, as for the title-only
        // button.
        if (withAmount) {
            auto* amount = child("amount", 250, 0, &object).addComponent<ui::Label>();
            amount->setSize(100, 90);
            amount->setFontSize(60);
            amount->setDepth(3);
            amount->setColor(CandyLabel::getColorNotNull(button->rightLabelColor));
            button->rightLabel = amount;
            button->rightIconPlace = &block(child("coin", 170, 0, &object), 70, 70, kGold, 4);
        }
        object.setActive(true);
        return *button;
    }

    // How many pixels of a row of the UI are near `color`.
    int pixelsNear(const render::Image& frame, float y, render::Color color) const {
        int count = 0;
        // Takes every second x from -400 to 398, so the result is a number of samples out of 400,
        // not of all pixels. The row must cross the letters, which is why callers pass the y at
        // which the label was placed.
        for (float x = -400; x < 400; x += 2) count += near(pixelAt(frame, x, y), render::Rgba8::from(color)) ? 1 : 0;
        return count;
    }
};

TEST_F(StyledScreenTest, StyledButtonsAndPaletteLabelsAndAStateLayoutAreDrawn) {
    block(child("card"), 960, 1800, kCard, 0);
    styledLabel("Level 12", LabelColor::PopUpLabelColor, 780);
    styledLabel("You win!", LabelColor::ColorWin, 640);
    styledLabel("Out of moves", LabelColor::ColorLose, 500);
    styledLabel("3 stars", LabelColor::CandyLabelStars, 360);

    styledButton(Style::TitleOnly, "Play", kGreen, 150, false);
    CandyButton& coins = styledButton(Style::CoinsOnly, "", kOrange, -60);
    CandyButton& buy = styledButton(Style::TitleWithCoins, "Buy", kViolet, -270);
    // The buttons get a frame to start before their amounts are set.
    step();
    coins.setCoinsQuantity(1250);
    buy.setCoinsQuantity(40);

    // A price row: coins or crystals.
    engine::GameObject& row = child("price row", 0, -560);
    // The layout is given its variants and state while the row is inactive, so the state is
    // waiting when the row starts.
    row.setActive(false);
    engine::GameObject& coinTag = child("coin tag", -150, 0, &row);
    block(coinTag, 200, 120, kGold, 1);
    engine::GameObject& crystalTag = child("crystal tag", 150, 0, &row);
    block(crystalTag, 200, 120, render::Color::fromBytes(70, 181, 211), 1);
    auto* layout = row.addComponent<StateLayout>();
    layout->variants = {StateLayoutVariant{"Coins", {StateLayoutNode{&coinTag}}},
                        StateLayoutVariant{"Crystals", {StateLayoutNode{&crystalTag}}}};
    layout->setState("Coins");
    row.setActive(true);
    // The row's pending state and the new amounts have to be in the picture before it is read
    // back.
    step(2);

    const render::Image frame = renderer().readPixels();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("styled_widgets.png")));

    // Each label's letters are drawn in its palette colour.
    EXPECT_GT(pixelsNear(frame, 780, CandyLabel::getColorNotNull(LabelColor::PopUpLabelColor)), 10);
    // More than 10 of the 400 samples must match, which thin letter strokes can reach and a stray
    // blended edge pixel should not.
    EXPECT_GT(pixelsNear(frame, 640, CandyLabel::getColorNotNull(LabelColor::ColorWin)), 10);
    EXPECT_GT(pixelsNear(frame, 500, CandyLabel::getColorNotNull(LabelColor::ColorLose)), 10);
    EXPECT_GT(pixelsNear(frame, 360, CandyLabel::getColorNotNull(LabelColor::CandyLabelStars)), 10);
    // The opposite check gives the counts above their meaning: no sample of the winning row may
    // pass for the losing colour within the tolerance.
    EXPECT_EQ(pixelsNear(frame, 640, CandyLabel::getColorNotNull(LabelColor::ColorLose)), 0);

    // The buttons: white titles on their backgrounds; the coins button shows its amount, not a title.
    EXPECT_GT(pixelsNear(frame, 150, render::Color::white()), 10);
    // With the button centred, its 640 width reaches x = -320 and the 460 wide title reaches -230,
    // so x = -300 hits bare background.
    EXPECT_TRUE(near(pixelAt(frame, -300, 150), render::Rgba8::from(kGreen)));
    // The amount 1250 is written with a space between thousands and hundreds.
    EXPECT_EQ(coins.getComponentInChildren<ui::Label>()->text(), "1 250");
    EXPECT_GT(pixelsNear(frame, -60, render::Color::white()), 10);
    EXPECT_TRUE(near(pixelAt(frame, 170, -270), render::Rgba8::from(kGold))) << "the coin icon beside the price";
    EXPECT_GT(pixelsNear(frame, -270, render::Color::white()), 10);

    // The price row shows its coins tag, then, switched, its crystals tag.
    EXPECT_TRUE(near(pixelAt(frame, -150, -560), render::Rgba8::from(kGold)));
    // A hidden tag is recognised by the card colour showing at its place.
    EXPECT_TRUE(near(pixelAt(frame, 150, -560), render::Rgba8::from(kCard)));
    layout->setState("Crystals");
    // The switch changes the objects at once, but the picture changes only when another frame is
    // drawn, so the step must come before the second read.
    step();
    const render::Image switched = renderer().readPixels();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("styled_widgets_switched.png")));
    EXPECT_TRUE(near(pixelAt(switched, -150, -560), render::Rgba8::from(kCard)));
    EXPECT_TRUE(near(pixelAt(switched, 150, -560), render::Rgba8{70, 181, 211, 255}));
}

}  // namespace
}  // namespace bw::test
