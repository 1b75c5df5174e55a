#include "screens/economy/currency_views/crystals_labels.h"

#include <cmath>

#include "core/time/numbers_format.h"
#include "shell/sound/sound_manager.h"

namespace bw {

void CrystalsPriceLabel::setPrice(std::int32_t quantity) {
    if (quantity == lastLabelCrystals_) return;
    lastLabelCrystals_ = quantity;
    if (ui::Label* label = labelCrystal.get()) label->setText(NumbersFormat::formatLongNumber(quantity));
    alignIcon();
}

void CrystalsPriceLabel::setText(const std::string& text) {
    lastLabelCrystals_ = kNoNumber;
    if (ui::Label* label = labelCrystal.get()) label->setText(text);
    alignIcon();
}

void CrystalsPriceLabel::alignIcon() {
    ui::Label* label = labelCrystal.get();
    ui::Sprite* icon = iconCrystal.get();
    if (label == nullptr || icon == nullptr) return;
    if (!positionsSaved_) {
        iconPosition_ = icon->transform().localPosition();
        labelPosition_ = label->transform().localPosition();
        positionsSaved_ = true;
    }
    const render::Vec2 text = label->printedSize();
    const int iconHeight = static_cast<int>(text.y * 1.2f);
    icon->setSize(iconHeight, iconHeight);
    label->transform().setLocalPosition(
        {labelPosition_.x + iconHeight / 2.0f, labelPosition_.y - 0.1f * text.y, labelPosition_.z});
    icon->transform().setLocalPosition(
        {-(text.x / 2.0f) - 0.55f * static_cast<float>(iconHeight), iconPosition_.y + 0.08f * text.y, iconPosition_.z});
}

void CrystalsFlyingLabel::setCrystals(std::int32_t count) {
    if (ui::Label* shown = label.get()) shown->setText(prefix + NumbersFormat::formatLongNumber(count));
    if (soundCrystalsFly) SoundManager::playEffectOnce(soundCrystalsFly, kSoundIntervalMs);
}

void ProductFlySound::start() {
    if (soundOnFly) SoundManager::playEffect(soundOnFly);
}

}  // namespace bw
