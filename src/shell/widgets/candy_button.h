#pragma once

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"

#include <string>
#include <string_view>

namespace bw {

// The game's styled button: a background, a main label, icons and a right label for amounts. The style decides
// what the labels show: the coins-on-main-label styles show an amount on the main label, the others a title
// there and an amount on the right label. Sprites, fonts and paddings come with the object template.
class CandyButton : public GGButton {
public:
    enum class Style {
        TitleOnly = 1,
        TitleWithCoins = 2,
        CoinsOnly = 3,
        CrystalsOnly = 4,
        TitleWithLeftIcon = 5,
        SocialButton = 6,
        Custom = 7,
        FloatingIconOnly = 8,
        TitleWithWatchVideo = 9,
        TitleWithTicket = 10,
        TitleWithStars = 11,
        TitleOnlyBold = 12,
    };
    enum class Background {
        PrimaryColor = 0,
        SecondaryColor = 1,
        SocialColor = 2,
        ThirdColor = 3,
        Custom = 4,
        DisabledColor = 5,
        FourthColor = 6,
    };

    // The amount is the main label.
    bool isCoinsOnMainLabel() const;

    // The main label's text; empty for the coins-on-main-label styles.
    std::string buttonText();
    // Ignored for the coins-on-main-label styles; otherwise the text stays until code sets another.
    void setButtonText(std::string_view value);

    void drawCoins(int quantity);
    // Draws a changed amount; the right icon shows only for an amount other than 0.
    void setCoinsQuantity(int quantity);
    // Places the right icon just left of the centred main text and makes room for it by moving the main
    // label's left and right anchor offsets (a label without anchors stays where it is).
    void alignCoinsIcon();
    void alignRightIcon() { alignCoinsIcon(); }

    // Settings.
    Style buttonStyle = Style::TitleOnly;
    Background backgroundStyle = Background::PrimaryColor;
    std::string labelText = "Label";
    int labelMaxFontSize = 50;
    bool translateLabel = false;
    bool hasLeftIcon = false;
    bool hasRightIcon = false;
    std::string leftIcon;
    std::string rightIcon;
    float additionalLeftPadding = 0.0f;
    float additionalRightPadding = 0.0f;
    bool hasRightLabel = false;
    std::string primaryColor;
    std::string secondaryColor;
    std::string socialColor;
    std::string disabledColor;
    std::string socialIcon;
    std::string coinsIcon;
    std::string ticketIcon;
    std::string starIcon;
    std::string crystalIcon;
    std::string watchVideoIcon;
    std::string fourthColor;
    float labelLeftPadding = 0.0f;
    float labelRightPadding = 0.0f;

    // Parts.
    engine::Ref<ui::Sprite> background;
    engine::Ref<ui::Sprite> leftIconPlace;
    engine::Ref<ui::Sprite> rightIconPlace;
    engine::Ref<ui::Label> label;
    engine::Ref<ui::Label> rightLabel;
    CandyLabel::LabelColor rightLabelColor = CandyLabel::LabelColor::CandyLabelCoins;

protected:
    void onEnable() override { prepareLabel(); }
    void start() override;

private:
    void prepareLabel();

    bool labelTextFromScript_ = false;
    int lastLabelCoins_ = -100;
    bool isStarted_ = false;
    int cointToDraw_ = -1;
    bool originalIconSaved_ = false;
    // The main label's left and right anchor offsets as authored, and where the right icon was.
    float savedIconAbsolute_ = -1.0f;
    float savedIconRightAbsolute_ = -1.0f;
    engine::Vector3 savedIconPosition_;
};

}  // namespace bw
