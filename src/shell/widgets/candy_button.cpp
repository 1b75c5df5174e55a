/*
 * Writes amounts and titles on the button's labels and keeps the icon beside the main text.
 * Amounts drawn before start are parked and drawn by start; later ones go straight to the label
 * the style picks. Enabling puts the configured title on the main label, until a title from code
 * has taken its place; styles with the amount there never get a title.
 */
#include "shell/widgets/candy_button.h"

#include "core/time/numbers_format.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget_anchors.h"

#include <string>

namespace bw {

namespace {

constexpr float kRoomyTextShare = 0.9f;
constexpr float kIconGapShare = 0.05f;

}  // namespace

bool CandyButton::isCoinsOnMainLabel() const {
    return buttonStyle == Style::CoinsOnly || buttonStyle == Style::CrystalsOnly;
}

std::string CandyButton::buttonText() {
    if (isCoinsOnMainLabel()) return {};
    ui::Label* main = label.get();
    return main ? main->text() : std::string();
}

void CandyButton::setButtonText(std::string_view value) {
    if (isCoinsOnMainLabel()) return;
    translateLabel = false;
    // Keeps prepareLabel, which runs at every enable, from putting labelText back.
    labelTextFromScript_ = true;
    if (ui::Label* main = label.get()) main->setText(value);
    if (buttonStyle == Style::FloatingIconOnly) alignRightIcon();
}

void CandyButton::prepareLabel() {
    if (labelTextFromScript_ || isCoinsOnMainLabel()) return;
    if (ui::Label* main = label.get()) main->setText(translateLabel ? Translation::_(labelText) : labelText);
    if (buttonStyle == Style::FloatingIconOnly) alignRightIcon();
}

void CandyButton::start() {
    isStarted_ = true;
    // -1 means no amount is parked, so a negative amount asked for before start is not drawn here.
    if (cointToDraw_ >= 0) drawCoins(cointToDraw_);
    if (buttonStyle == Style::FloatingIconOnly) alignRightIcon();
}

void CandyButton::drawCoins(int quantity) {
    if (!isStarted_) {
        // Only the latest amount is kept.
        cointToDraw_ = quantity;
        return;
    }
    // lastLabelCoins_ starts at -100, so a first amount of 0 still gets drawn.
    if (quantity == lastLabelCoins_) return;
    if (isCoinsOnMainLabel()) {
        if (ui::Label* main = label.get()) {
            main->setText(quantity == 0 ? Translation::_("Free") : NumbersFormat::formatLongNumber(quantity));
        }
        labelTextFromScript_ = true;
        lastLabelCoins_ = quantity;
        alignCoinsIcon();
        return;
    }
    if (ui::Label* amount = rightLabel.get()) amount->setText(std::to_string(quantity));
    lastLabelCoins_ = quantity;
}

void CandyButton::setCoinsQuantity(int quantity) {
    if (quantity == lastLabelCoins_) return;
    drawCoins(quantity);
    if (ui::Sprite* icon = rightIconPlace.get()) icon->gameObject().setActive(quantity != 0);
}

void CandyButton::alignCoinsIcon() {
    ui::Label* main = label.get();
    ui::Sprite* icon = rightIconPlace.get();
    if (!main || !icon) return;
    ui::WidgetAnchors* labelAnchors = main->getComponent<ui::WidgetAnchors>();
    // Taken once, before the first move, so later calls start from the authored layout and not
    // from their own result.
    if (!originalIconSaved_) {
        originalIconSaved_ = true;
        savedIconPosition_ = icon->transform().localPosition();
        if (labelAnchors) {
            savedIconAbsolute_ = labelAnchors->leftAnchor.absolute;
            savedIconRightAbsolute_ = labelAnchors->rightAnchor.absolute;
        }
    }
    if (labelAnchors) labelAnchors->leftAnchor.absolute = savedIconAbsolute_;
    if (auto* iconAnchors = icon->getComponent<ui::WidgetAnchors>()) iconAnchors->unanchor();

    const float h = static_cast<float>(icon->height());
    icon->setWidth(icon->height());
    const float textWidth = main->printedSize().x;
    const float labelWidth = static_cast<float>(main->width());
    const bool roomy = textWidth < kRoomyTextShare * labelWidth;
    engine::Vector3 iconPosition = savedIconPosition_;
    // With h 40 and label width 200, text 100 wide is roomy (under 180): the icon goes to x -50 -
    // 2 = -52 and the label shifts by 20. Text 190 wide is tight: the icon goes to -95 - 20 = -115
    // and the label isn't shifted.
    iconPosition.x = roomy ? -textWidth / 2.0f - kIconGapShare * h : -textWidth / 2.0f - h / 2.0f;
    icon->transform().setLocalPosition(iconPosition);
    if (!labelAnchors) return;
    const float shift = roomy ? h / 2.0f : 0.0f;
    // Counted from the saved offsets, so the shifts of repeated calls don't add up.
    labelAnchors->leftAnchor.absolute = savedIconAbsolute_ + shift;
    labelAnchors->rightAnchor.absolute = savedIconRightAbsolute_ + shift;
    labelAnchors->updateAnchors();
}

}  // namespace bw
