/*
 * Switches music or sound through SoundManager, as chosen by mode. The component keeps no copy of
 * the value: a press reads the manager, writes the opposite and then picks the icon from a fresh
 * read, so the two cannot drift apart.
 */
#include "settings/settings_button.h"

#include "platform/ui/sprite.h"
#include "settings/pop_up_wiring.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/gg_button.h"

namespace bw {

bool SettingsButton::settingValue() const {
    return mode == Mode::Music ? SoundManager::isMusicOn() : SoundManager::isSoundOn();
}

void SettingsButton::setSettingValue(bool on) {
    if (mode == Mode::Music) {
        SoundManager::setIsMusicOn(on);
    } else {
        SoundManager::setIsSoundOn(on);
    }
}

void SettingsButton::start() {
    refreshIcon();
    bindClick(button, *this, &SettingsButton::toggle);
}

void SettingsButton::toggle() {
    setSettingValue(!settingValue());
    refreshIcon();
}

void SettingsButton::refreshIcon() {
    if (ui::Sprite* picture = icon.get()) picture->setSprite(settingValue() ? spriteOn : spriteOff);
}

}  // namespace bw
