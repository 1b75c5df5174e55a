#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "platform/ui/notifier.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/sprite.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bw::ui {

enum class ButtonState { Normal, Pressed, Disabled };

// A clickable widget: needs a collider on its object (adds one that follows the widget when there is none).
// Its target sprite shows the look of its state; a state without its own sprite or colour shows the normal
// one, and the normal look is what the target showed before the button first changed it. A disabled button
// still takes touches (nothing below it gets them) but does not click.
class Button : public engine::Component, public PointerHandler {
public:
    bool isEnabled() const { return isEnabled_; }
    void setIsEnabled(bool enabled);
    ButtonState state() const;

    // Raised on each click while enabled.
    Notifier<>& onClick() { return onClick_; }

    // The sprite that shows the state: the one set, else the sprite on the button's object.
    Sprite* target() const;
    void setTarget(Sprite* sprite);

    void setStateSprite(ButtonState state, std::string_view spriteName);
    void setStateColor(ButtonState state, render::Color color);

    void onPress(bool pressed, const PointerEvent& event) override;
    void onClick(const PointerEvent& event) override;

protected:
    void awake() override;
    void onDisable() override;

private:
    struct Look {
        std::optional<std::string> sprite;
        std::optional<render::Color> color;
    };
    Look& look(ButtonState state) { return looks_[static_cast<std::size_t>(state)]; }
    void showState();

    Notifier<> onClick_;
    engine::Ref<Sprite> target_;
    std::array<Look, 3> looks_;
    bool isEnabled_ = true;
    bool pressed_ = false;
    std::optional<Look> targetLook_;  // what the target showed before the button first changed it
};

}  // namespace bw::ui
