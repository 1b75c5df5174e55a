#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

namespace ui {
class Sprite;
}

class GGButton;

// A music or sound switch: its icon shows the switch as the sound manager has it, and a press turns it over.
class SettingsButton : public engine::Component {
public:
    enum class Mode { Music = 0, Sound = 1 };

    bool settingValue() const;
    void setSettingValue(bool on);
    void toggle();
    void refreshIcon();

    Mode mode = Mode::Music;
    engine::Ref<GGButton> button;
    std::string spriteOn;
    std::string spriteOff;
    engine::Ref<ui::Sprite> icon;

protected:
    void start() override;
};

}  // namespace bw
