#pragma once

#include "core/callbacks/signals.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "shell/widgets/tessel_button.h"

#include <cstdint>
#include <string_view>

namespace bw {

// The game's button base: raises signalOnClick on every click its toolkit button (on the same object) reports.
class GGButton : public TesselButton {
public:
    SignalVoid& signalOnClick() override { return signalOnClick_; }
    bool isEnabled() const override;
    // Nothing without a toolkit button.
    void setIsEnabled(bool enabled) override;
    ui::Button* baseButton() const override { return button(); }
    ui::Widget* widget() const override;
    ui::Button* button() const;

    // Raises signalOnClick, then plays onClickSound when there is one.
    void onClick();
    // The sprite widget on this object and every state of the button show the sprite.
    void setBackgroundSprite(std::string_view sprite);

    audio::AudioClipPtr onClickSound;
    std::uint8_t disabledOpacity = 255;

protected:
    void awake() override;

private:
    SignalVoid signalOnClick_;
    mutable engine::Ref<ui::Button> button_;
    mutable engine::Ref<ui::Widget> widget_;
};

}  // namespace bw
