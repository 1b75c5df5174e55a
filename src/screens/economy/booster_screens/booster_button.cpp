/*
 * Shows one booster through widgets that are assigned from outside, and passes a click on through
 * its own signal. A booster given before start has run is only stored; start attaches the click
 * listener and does the first layout, so widget references may be filled in between. Each
 * reference is tested before use, so a button with some parts missing still works with the rest.
 * The unlimited, blocked and checked flags are kept here and decide what later calls change on
 * screen.
 */
#include "screens/economy/booster_screens/booster_button.h"

#include "game/economy/wallet/booster_manager.h"
#include "screens/economy/currency_views/pop_up_purchase_item.h"
#include "shell/views/animation_pulse_big_small.h"

namespace bw {

namespace {

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) target->setActive(shown);
}

}  // namespace

std::string_view stateName(BoosterButton::BoosterMode mode) {
    return mode == BoosterButton::BoosterMode::Disabled ? "Disabled" : "NormalBooster";
}

std::string_view stateName(BoosterButton::BoosterChecked checked) {
    return checked == BoosterButton::BoosterChecked::ActiveNotClickable ? "ActiveNotClickable" : "Active";
}

void BoosterButton::start() {
    started_ = true;
    if (GGButton* target = button.get()) {
        target->signalOnClick().addListener([self = engine::Ref<BoosterButton>(this)] {
            if (BoosterButton* booster = self.get()) booster->onClick();
        });
    }
    // A check that was switched on before start stays visible.
    if (!isChecked_) setShown(checkPlace, false);
    setLayout();
}

void BoosterButton::setBooster(Booster booster) {
    booster_ = booster;
    if (started_) setLayout();
}

void BoosterButton::setLayout() {
    if (StateLayout* layout = boosterModeStateLayout.get()) layout->setState(BoosterMode::NormalBooster);
    if (ui::Sprite* icon = iconSprite.get()) icon->setSprite(getIcon());
    if (ui::Label* title = titleLabel.get()) {
        title->setText(BoosterManager::Instance().getBoosterDescription(booster_).title.value_or(""));
    }
}

void BoosterButton::setQuantity(std::int32_t quantity) {
    // While unlimited, both quantity_ and the label keep the last number set before.
    if (isUnlimited_) return;
    quantity_ = quantity;
    if (ui::Label* label = quantityLabel.get()) label->setText(std::to_string(quantity));
}

void BoosterButton::setIsEnabled(bool enabled) {
    // One call uses up the block: after makeBlocked, setIsEnabled(true) leaves the button
    // disabled, and a second setIsEnabled(true) enables it.
    isEnabled_ = enabled && !isBlocked_;
    isBlocked_ = false;
    if (GGButton* target = button.get()) target->setIsEnabled(isEnabled_);
}

void BoosterButton::makeUnlimited() {
    isUnlimited_ = true;
    isBlocked_ = false;
    setIsEnabled(true);
    setShown(simpleCounterPlace, false);
}

void BoosterButton::makeLimited() {
    isUnlimited_ = false;
    setShown(simpleCounterPlace, true);
}

void BoosterButton::setCheckboxChecked(bool on) {
    // All three places or nothing: if one is missing, isChecked_ keeps its value too, so it
    // doesn't report a check that was not shown.
    if (!checkPlace || !simpleCounterPlace || !quantityPlace) return;
    isChecked_ = on;
    setShown(checkPlace, on);
    setShown(simpleCounterPlace, !on);
    setShown(quantityPlace, !on);
}

void BoosterButton::setCheckBoxForVideo() {
    if (StateLayout* layout = boosterCheckLayout.get()) layout->setState(BoosterChecked::ActiveNotClickable);
}

void BoosterButton::disableBoosterButtonForVideo() {
    // Acts on the ui::Button directly, so isEnabled() still returns the old value afterwards.
    if (auto* toolkitButton = getComponent<ui::Button>()) toolkitButton->setIsEnabled(false);
}

AnimationPulseBigSmall& BoosterButton::pulse() {
    // Added at the first pulse and reused after that; stopButtonPulse reads pulse_ itself, so
    // stopping doesn't create the component.
    if (!pulse_) pulse_ = engine::Ref<AnimationPulseBigSmall>(gameObject().addComponent<AnimationPulseBigSmall>());
    return *pulse_;
}

void BoosterButton::startButtonPulse() {
    pulse().startAnimation();
}

void BoosterButton::stopButtonPulse() {
    if (AnimationPulseBigSmall* running = pulse_.get()) running->stopAnimation();
}

void BoosterButton::onClick() {
    stopButtonPulse();
    signalOnClick_.invoke(this);
}

std::string BoosterButton::getIcon() const {
    return boosterSpriteName(booster_);
}

int BoosterButton::getBoosterIconWidth() const {
    const ui::Sprite* icon = iconSprite.get();
    return icon != nullptr ? icon->width() : 0;
}

}  // namespace bw
