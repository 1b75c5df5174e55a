/*
 * Checks how a button with a main label, an amount label and an icon shows amounts and titles,
 * relays clicks and lays out its icon. makeButton assembles the button while inactive, lets the
 * test adjust it and then activates it, leaving the parts in fixture members. Tests of amounts
 * step one frame before reading results, because an amount given earlier is held until the button
 * starts. From then on setCoinsQuantity drives the texts, the icon's visibility and the label's
 * shift, which the assertions read back from the parts.
 */
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_anchors.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/shell_ui_test.h"
#include "translated_texts.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

using Style = CandyButton::Style;

class CandyButtonTest : public ShellUiTest {
protected:
    // A button as its template makes it: a background with a toolkit button, a main label, a right label and a
    // right icon; configured before it is created. It starts in the next frame.
    CandyButton& makeButton(Style style, const std::function<void(CandyButton&)>& configure = {}) {
        engine::GameObject& object = child("button");
        // Inactive during assembly, so that the button does not wake with its style, labels or
        // icon still unset.
        object.setActive(false);
        object.addComponent<ui::Sprite>()->setSize(600, 160);
        toolkitButton = object.addComponent<ui::Button>();
        auto* button = object.addComponent<CandyButton>();
        button->buttonStyle = style;
        mainLabel = child("label", 0, 0, &object).addComponent<ui::Label>();
        mainLabel->setFontSize(40);
        mainLabel->setSize(500, 100);
        if (anchorTheLabel) {
            // 50 units inside the button's sides: 500 wide.
            labelAnchors = mainLabel->gameObject().addComponent<ui::WidgetAnchors>();
            // Anchors placed only at start do not undo, frame by frame, a shift that the button
            // gives the label later.
            labelAnchors->setUpdateMode(ui::AnchorUpdate::OnStart);
            labelAnchors->setAnchor(&object, 50, 30, -50, -30);
        }
        amountLabel = child("amount", 200, 0, &object).addComponent<ui::Label>();
        icon = child("icon", 200, 10, &object).addComponent<ui::Sprite>();
        // Not square, so that the layout's squaring to 80 by 80 shows as a changed width.
        icon->setSize(40, 80);
        button->label = mainLabel;
        button->rightLabel = amountLabel;
        button->rightIconPlace = icon;
        // Runs before activation, so the authored title and its translate flag are in place when
        // the button wakes. An empty function is skipped.
        if (configure) configure(*button);
        object.setActive(true);
        return *button;
    }

    // Read by makeButton, so a test that wants a label without anchors must clear it before the
    // call.
    bool anchorTheLabel = true;
    // Stays null when the label is not anchored.
    ui::WidgetAnchors* labelAnchors = nullptr;

    bool iconShown() const { return icon->gameObject().activeSelf(); }

    ui::Button* toolkitButton = nullptr;
    ui::Label* mainLabel = nullptr;
    ui::Label* amountLabel = nullptr;
    ui::Sprite* icon = nullptr;
};

TEST_F(CandyButtonTest, NoCoinsOnACoinsButtonShowFreeAndHideTheIcon) {
    CandyButton& button = makeButton(Style::CoinsOnly);
    step();
    button.setCoinsQuantity(0);
    EXPECT_EQ(mainLabel->text(), "Free");
    EXPECT_FALSE(iconShown());
    button.setCoinsQuantity(1234567);
    // Thousands are grouped with spaces, and a nonzero amount brings back the icon that zero had
    // hidden.
    EXPECT_EQ(mainLabel->text(), "1 234 567");
    EXPECT_TRUE(iconShown());
}

TEST_F(CandyButtonTest, FreeAndConfiguredTitlesAreTranslated) {
    // Declared ahead of the buttons, since both texts are looked up while the table is installed.
    const TranslatedTexts german;
    CandyButton& coins = makeButton(Style::CoinsOnly);
    step();
    coins.setCoinsQuantity(0);
    EXPECT_EQ(mainLabel->text(), "Gratis");
    // This call points mainLabel and the other fixture members at the second button, so the first
    // one's text has to be checked before it.
    CandyButton& title = makeButton(Style::TitleOnly, [](CandyButton& b) {
        b.labelText = "Play";
        b.translateLabel = true;
    });
    // No step is needed: the authored title is translated and set on activation, unlike an amount.
    EXPECT_EQ(title.buttonText(), "Spielen");
}

TEST_F(CandyButtonTest, NoCoinsOnATitleButtonShowZeroOnTheRightLabelAndHideTheIcon) {
    CandyButton& button = makeButton(Style::TitleWithCoins, [](CandyButton& b) { b.labelText = "Buy"; });
    step();
    button.setCoinsQuantity(0);
    EXPECT_EQ(amountLabel->text(), "0");
    EXPECT_EQ(mainLabel->text(), "Buy");
    EXPECT_FALSE(iconShown());
}

TEST_F(CandyButtonTest, TheAmountAlreadyShownChangesNothingNotEvenTheIcon) {
    CandyButton& button = makeButton(Style::TitleWithCoins);
    step();
    button.setCoinsQuantity(5);
    ASSERT_TRUE(iconShown());
    // Both parts are altered behind the button's back, so a redraw for the repeated 5 would show
    // the icon again and overwrite the text.
    icon->gameObject().setActive(false);
    amountLabel->setText("changed");
    button.setCoinsQuantity(5);
    EXPECT_FALSE(iconShown());
    EXPECT_EQ(amountLabel->text(), "changed");
}

TEST_F(CandyButtonTest, AnAmountGivenBeforeStartIsShownAtStartAndTheLastOneWins) {
    CandyButton& button = makeButton(Style::CoinsOnly);
    button.setCoinsQuantity(3);
    button.setCoinsQuantity(70);
    // Until start the amount is only remembered, and 70 has replaced 3 by the time it is drawn.
    EXPECT_NE(mainLabel->text(), "70");
    step();
    EXPECT_EQ(mainLabel->text(), "70");
}

TEST_F(CandyButtonTest, ATextSetByCodeSurvivesDisablingAndEnabling) {
    CandyButton& button = makeButton(Style::TitleOnly, [](CandyButton& b) { b.labelText = "Play"; });
    EXPECT_EQ(button.buttonText(), "Play");
    button.setButtonText("Go on");
    // Waking again must not put the authored "Play" back over the text given by code.
    button.gameObject().setActive(false);
    button.gameObject().setActive(true);
    EXPECT_EQ(button.buttonText(), "Go on");
    EXPECT_FALSE(button.translateLabel);
}

TEST_F(CandyButtonTest, TheCoinsOnMainLabelStylesIgnoreTitles) {
    CandyButton& button = makeButton(Style::CrystalsOnly);
    step();
    button.setCoinsQuantity(12);
    // In this style the main label holds the amount, which a title would overwrite. The call
    // therefore has no effect, and the button reports no title.
    button.setButtonText("Title");
    EXPECT_EQ(mainLabel->text(), "12");
    EXPECT_EQ(button.buttonText(), "");
}

TEST_F(CandyButtonTest, EveryToolkitClickRaisesTheClickSignal) {
    CandyButton& button = makeButton(Style::TitleOnly);
    int clicks = 0;
    button.signalOnClick().addListener([&] { ++clicks; });
    // The toolkit signal is raised directly, without pointer input, and each notification must be
    // relayed exactly once.
    toolkitButton->onClick().notify();
    toolkitButton->onClick().notify();
    EXPECT_EQ(clicks, 2);
    button.setIsEnabled(false);
    EXPECT_FALSE(toolkitButton->isEnabled());
    EXPECT_FALSE(button.isEnabled());
}

TEST_F(CandyButtonTest, ABackgroundSpriteGoesToTheSpriteAndEveryButtonState) {
    CandyButton& button = makeButton(Style::TitleOnly);
    button.setBackgroundSprite("ui/green_button");
    EXPECT_EQ(button.getComponent<ui::Sprite>()->spriteName(), "ui/green_button");
    // A disabled toolkit button shows its disabled state's sprite, so the name survives only if
    // that state received the background too.
    button.setIsEnabled(false);
    EXPECT_EQ(button.getComponent<ui::Sprite>()->spriteName(), "ui/green_button");
}

TEST_F(CandyButtonTest, AButtonWithoutAToolkitButtonIgnoresItsEnabledState) {
    auto* button = child("bare").addComponent<CandyButton>();
    // With no toolkit button there is nothing to hold the state, so the request is dropped and the
    // button reads as disabled.
    button->setIsEnabled(true);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->baseButton(), nullptr);
}

TEST_F(CandyButtonTest, BesideAShortTextTheLabelMakesRoomAndTheIconSitsJustLeftOfTheText) {
    CandyButton& button = makeButton(Style::CoinsOnly);
    step();
    button.setCoinsQuantity(5);
    const float textWidth = mainLabel->printedSize().x;
    ASSERT_GT(textWidth, 0.0f);
    // The short layout applies while the text takes less than nine tenths of the label, here 450
    // units.
    ASSERT_LT(textWidth, 0.9f * 500);
    EXPECT_EQ(icon->width(), 80) << "the icon is made square";
    // The label moves right by half the squared icon, 80 / 2 = 40. Both anchors move with it, 50 +
    // 40 = 90 and -50 + 40 = -10, and the equal shift keeps the width at 500.
    EXPECT_FLOAT_EQ(mainLabel->transform().localPosition().x, 40.0f);
    EXPECT_EQ(mainLabel->width(), 500);
    EXPECT_FLOAT_EQ(labelAnchors->leftAnchor.absolute, 90.0f);
    EXPECT_FLOAT_EQ(labelAnchors->rightAnchor.absolute, -10.0f);
    // With text and icon centred on their positions, the text begins at 40 - textWidth / 2 and the
    // icon ends at 36 - textWidth / 2. That leaves a gap of 4, or 0.05 of the icon's size.
    EXPECT_FLOAT_EQ(icon->transform().localPosition().x, -textWidth / 2 - 0.05f * 80);
    EXPECT_EQ(icon->transform().localPosition().y, 10.0f);
}

TEST_F(CandyButtonTest, BesideAFullTextTheLabelKeepsItsPlaceAndTheIconIsHalfItsSizeLeftOfTheText) {
    CandyButton& button = makeButton(Style::CoinsOnly);
    // Changed before the first step, because the anchors are placed at start: 600 - 240 - 240 =
    // 120.
    labelAnchors->leftAnchor.absolute = 240;  // 120 wide
    labelAnchors->rightAnchor.absolute = -240;
    step();
    button.setCoinsQuantity(5);  // first drawn short: the label moves
    // This text reaches the limit of 0.9 * 120 = 108 units, so the shift made for the 5 has to be
    // taken back.
    button.setCoinsQuantity(123456789);
    const float textWidth = mainLabel->printedSize().x;
    ASSERT_GE(textWidth, 0.9f * 120);
    EXPECT_FLOAT_EQ(mainLabel->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(labelAnchors->leftAnchor.absolute, 240.0f) << "back to the authored offsets";
    // With the label back at 0, the icon's centre lies half its size, 40, beyond the text's left
    // edge, so the two touch without a gap.
    EXPECT_FLOAT_EQ(icon->transform().localPosition().x, -textWidth / 2 - 80 / 2.0f);
}

TEST_F(CandyButtonTest, AnAnchoredIconIsFreedAndALabelWithoutAnchorsStays) {
    anchorTheLabel = false;
    CandyButton& button = makeButton(Style::CoinsOnly);
    auto* iconAnchors = icon->gameObject().addComponent<ui::WidgetAnchors>();
    // These anchors would tie the icon to the button's sides, so the button has to release them
    // for its own placement to hold.
    iconAnchors->setAnchor(&button.gameObject(), 0, 0, 0, 0);
    step();
    button.setCoinsQuantity(5);
    EXPECT_FALSE(iconAnchors->isAnchored());
    EXPECT_FLOAT_EQ(mainLabel->transform().localPosition().x, 0.0f);
    EXPECT_EQ(icon->width(), icon->height());
    // Uses the icon's actual height instead of 80, as its anchors may have resized it before they
    // were released.
    EXPECT_FLOAT_EQ(icon->transform().localPosition().x, -mainLabel->printedSize().x / 2 - 0.05f * icon->height());
}

}  // namespace
}  // namespace bw::test
