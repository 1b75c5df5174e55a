/*
 * Keeps the text of an input field, tracks which field has the keyboard, and mirrors both in a
 * label. One static pointer holds the selected field, and handleKeyboardEvent sends typed text and
 * keys there. Each change of text goes through setValue, which filters it with accepted, refreshes
 * the label with show and then notifies listeners.
 */
#include "platform/ui/input_field.h"

#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/label.h"

namespace bw::ui {
namespace {

InputField*& selectedField() {
    static InputField* field = nullptr;  // The focused field; it clears this at destruction.
    return field;
}

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

InputField::~InputField() {
    // Without this the static pointer would outlive the field, and the next key event would use
    // it.
    if (selectedField() == this) selectedField() = nullptr;
}

InputField* InputField::selected() {
    return selectedField();
}

void InputField::awake() {
    if (!getComponent<BoxCollider>()) gameObject().addComponent<BoxCollider>();
    show();
}

std::string InputField::accepted(std::string_view text) const {
    std::string kept;
    int characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() && isContinuationByte(text[i + length])) ++length;
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool control = lead < 0x20 || lead == 0x7F;
        if (!control) {
            // Tested only when another printable character is about to be added. With limit 2,
            // "a\nbc" becomes "ab", as the line break is dropped without being counted.
            if (characterLimit_ > 0 && characters == characterLimit_) break;
            kept.append(text.substr(i, length));
            ++characters;
        }
        i += length;
    }
    return kept;
}

void InputField::setValue(std::string_view value) {
    std::string next = accepted(value);
    // Compares the filtered text, so typing beyond the limit or a lone control character raises no
    // onChange.
    if (next == value_) return;
    value_ = std::move(next);
    show();
    onChange_.notify(value_);
}

void InputField::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    show();
}

void InputField::setPlaceholderColor(render::Color color) {
    placeholderColor_ = color;
    show();
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    // Filters the stored text again, which cuts it to a lower limit and raises onChange if that
    // shortens it.
    setValue(value_);
}

Label* InputField::label() const {
    if (Label* shown = label_.get()) return shown;
    return getComponentInChildren<Label>(true);
}

void InputField::setLabel(Label* label) {
    label_ = label;
    // Forgets the old label's colour, so that show takes the new label's own.
    textColor_.reset();
    show();
}

void InputField::setSelected(bool selected) {
    InputField*& current = selectedField();
    // Deselecting a field that is not selected does nothing, so disabling one field leaves
    // another's selection alone.
    if (selected == (current == this)) return;
    InputField* previous = current;
    // Changed before either show call, because show asks isSelected to choose between placeholder
    // and value.
    current = selected ? this : nullptr;
    if (selected && previous) previous->show();
    show();
}

void InputField::onClick(const PointerEvent&) {
    setSelected(true);
}

void InputField::removeLastCharacter() {
    if (value_.empty()) return;
    // Steps back to the character's first byte, so a two-byte "é" goes as a whole.
    std::size_t end = value_.size() - 1;
    while (end > 0 && isContinuationByte(value_[end])) --end;
    setValue(std::string_view(value_).substr(0, end));
}

bool InputField::handleKeyboardEvent(const SDL_Event& event) {
    InputField* field = selectedField();
    if (!field) return false;
    if (event.type == SDL_TEXTINPUT) {
        field->setValue(field->value_ + event.text.text);
        return true;
    }
    if (event.type != SDL_KEYDOWN) return false;
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            field->removeLastCharacter();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: {
            // A copy, so listeners still get the submitted text if one of them clears the field.
            const std::string submitted = field->value_;
            field->onSubmit_.notify(submitted);
            return true;
        }
        case SDLK_ESCAPE:
            field->setSelected(false);
            return true;
        default:
            return false;
    }
}

void InputField::show() {
    Label* shown = label();
    if (!shown) return;
    // Must be read before the first setColor below, or the placeholder colour could be taken for
    // the text colour.
    if (!textColor_) textColor_ = shown->color();
    const bool showPlaceholder = value_.empty() && !isSelected();
    shown->setSupportEncoding(false);
    shown->setText(showPlaceholder ? placeholder_ : value_);
    shown->setColor(showPlaceholder ? placeholderColor_ : *textColor_);
}

}  // namespace bw::ui
