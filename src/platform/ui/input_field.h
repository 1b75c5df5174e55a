#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "platform/ui/notifier.h"
#include "platform/ui/pointer_handler.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace bw::ui {

class Label;

// A one-line text field shown by a label (the one set, else the first below its object). A click selects it;
// while selected, text typed on the keyboard is added (SDL_TEXTINPUT), Backspace removes the last character,
// Return submits and Escape ends the selection. At most one field is selected at a time. Empty and not
// selected, it shows its placeholder in the placeholder colour. The text is printed as typed (no markup),
// without line breaks or other control characters, and cut at the character limit. Needs a collider on its
// object (adds one that follows the widget when there is none).
class InputField : public engine::Component, public PointerHandler {
public:
    ~InputField() override;

    const std::string& value() const { return value_; }
    // Raises onChange when the value changes.
    void setValue(std::string_view value);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view placeholder);
    render::Color placeholderColor() const { return placeholderColor_; }
    void setPlaceholderColor(render::Color color);
    // In characters (UTF-8 code points); 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);

    Label* label() const;
    void setLabel(Label* label);

    bool isSelected() const { return selected() == this; }
    void setSelected(bool selected);
    static InputField* selected();

    Notifier<const std::string&>& onChange() { return onChange_; }
    // Raised with the value when Return is pressed while selected.
    Notifier<const std::string&>& onSubmit() { return onSubmit_; }

    // Hands a keyboard event to the selected field; answers whether one took it.
    static bool handleKeyboardEvent(const SDL_Event& event);

    void onClick(const PointerEvent& event) override;

protected:
    void awake() override;
    void onDisable() override { setSelected(false); }

private:
    // The text as it may be stored: printable characters only, at most the limit.
    std::string accepted(std::string_view text) const;
    void removeLastCharacter();
    void show();

    std::string value_;
    std::string placeholder_;
    render::Color placeholderColor_ = render::Color::fromBytes(150, 150, 150);
    std::optional<render::Color> textColor_;  // the label's colour before the field first changed it
    int characterLimit_ = 0;
    engine::Ref<Label> label_;
    Notifier<const std::string&> onChange_;
    Notifier<const std::string&> onSubmit_;
};

}  // namespace bw::ui
