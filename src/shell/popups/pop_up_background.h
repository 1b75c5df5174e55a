#pragma once

#include <string>
#include <string_view>

#include "core/callbacks/signals.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class GGButton;

// The frame background of a pop-up: its picture, title and close button, and its opening and closing
// sounds. The picture is the sprite widget on its object.
class PopUpBackground : public engine::Component {
public:
    engine::Ref<ui::Label> popUpTitle;
    // Raised by a click on the close button.
    SignalVoid signalOnClose;
    audio::AudioClipPtr soundOnOpen;
    audio::AudioClipPtr soundOnClose;
    std::string popupBackgroundBig;
    std::string popupBackgroundSmall;
    std::string popupBackgroundBigSquare;
    std::string popupBackgroundSmallRectangle;
    engine::Ref<GGButton> closeButton;

    // Play the opening and the closing sound.
    void show();
    void hide();
    // Nothing without a title label.
    void setTitle(std::string_view text);
    // Switches off the object of the first button among its children.
    void hideCloseButton();
    void onCloseClick();

    ui::Sprite* sprite() const;

protected:
    void start() override;
};

}  // namespace bw
