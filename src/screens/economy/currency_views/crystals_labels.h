#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace bw {

// A crystal price: the number with the crystal icon just left of it, sized to the text.
class CrystalsPriceLabel : public engine::Component {
public:
    static constexpr std::int32_t kNoNumber = -100;

    engine::Ref<ui::Sprite> iconCrystal;
    engine::Ref<ui::Label> labelCrystal;

    // Redraws only for a quantity other than the one shown.
    void setPrice(std::int32_t quantity);
    // Always redraws, and forgets the number shown.
    void setText(const std::string& text);
    std::int32_t lastLabelCrystals() const { return lastLabelCrystals_; }

protected:
    void start() override { alignIcon(); }

private:
    void alignIcon();

    std::int32_t lastLabelCrystals_ = kNoNumber;
    bool positionsSaved_ = false;
    engine::Vector3 iconPosition_;
    engine::Vector3 labelPosition_;
};

// A rising "+n" of crystals; its sound plays at most once per 1.5 s.
class CrystalsFlyingLabel : public engine::Component {
public:
    static constexpr int kSoundIntervalMs = 1500;

    engine::Ref<ui::Label> label;
    std::string prefix = "+";
    audio::AudioClipPtr soundCrystalsFly;

    void setCrystals(std::int32_t count);
};

// Plays its sound once when its object starts.
class ProductFlySound : public engine::Component {
public:
    audio::AudioClipPtr soundOnFly;

protected:
    void start() override;
};

}  // namespace bw
