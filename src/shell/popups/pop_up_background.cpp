/*
 * Gives a pop-up's frame its title, sounds and close signal. A click on the close button passes
 * through onCloseClick to signalOnClose; PopUp listens there and decides whether to close, so
 * nothing here hides the frame.
 */
#include "shell/popups/pop_up_background.h"

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/gg_button.h"

namespace bw {

void PopUpBackground::start() {
    if (GGButton* button = closeButton.get()) {
        button->signalOnClick().addListener([self = engine::Ref<PopUpBackground>(this)] {
            if (PopUpBackground* background = self.get()) background->onCloseClick();
        });
    }
}

void PopUpBackground::show() {
    // A missing clip means silence.
    if (soundOnOpen) SoundManager::playEffect(soundOnOpen);
}

void PopUpBackground::hide() {
    if (soundOnClose) SoundManager::playEffect(soundOnClose);
}

void PopUpBackground::setTitle(std::string_view text) {
    if (ui::Label* title = popUpTitle.get()) title->setText(text);
}

void PopUpBackground::hideCloseButton() {
    if (auto* button = getComponentInChildren<GGButton>(true)) button->gameObject().setActive(false);
}

void PopUpBackground::onCloseClick() {
    signalOnClose.invoke();
}

// Looked up on each call; PopUpHolder keeps the result for its own use.
ui::Sprite* PopUpBackground::sprite() const {
    return getComponent<ui::Sprite>();
}

}  // namespace bw
