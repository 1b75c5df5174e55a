/*
 * Gives widgets short helpers that forward to the GUI and the value store of their parent. They
 * all go through parent(), which dereferences its pointer unchecked, so setParent has to come
 * before any of them; GameTestCore::refresh does this ahead of onInit. The helpers keep no state:
 * current values go in as arguments, and edits come back as results or through callbacks.
 */
#include "platform/debug_gui/game_test_widget.h"

#include <utility>

namespace bw::debug_gui {

bool GameTestWidget::Button(const std::string& label) {
    return parent().gui().button(label);
}

void GameTestWidget::Label(const std::string& label, LabelStyle style) {
    parent().gui().label(label, style);
}

void GameTestWidget::Header(const std::string& title) {
    parent().gui().label(title, LabelStyle::Bold);
}

void GameTestWidget::Dropdown(const std::string& label, int selectedIndex,
                              const std::vector<std::string>& displayedOptions,
                              const DropdownValueChanged& onValueChanged) {
    parent().gui().dropdown(label, selectedIndex, displayedOptions, onValueChanged);
}

// Turns the text into an index for the drop-down and the answer back into an item. With items "a"
// and "b" and current value "b", index 1 goes in; if 0 comes back, the result points to "a". The
// pointer leads into the caller's `items`, so it must not be used after that vector is changed or
// destroyed, and a temporary vector won't do.
const std::string* GameTestWidget::Dropdown(const std::string& name, const std::string& currentValue,
                                            const std::vector<std::string>& items) {
    // Stays -1 when no item equals the current value.
    int selected = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The search runs on after a match, so the last of several equal items is selected.
        if (items[i] == currentValue) selected = static_cast<int>(i);
    }
    // No callback is needed, because the choice is read from the returned index.
    const int chosen = parent().gui().dropdown(name, selected, items, {});
    if (chosen < 0 || chosen >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(chosen)];
}

void GameTestWidget::DropdownFormatted(const std::string& name, const std::string& currentValue,
                                       const std::vector<std::string>& items,
                                       const DropdownStringValueChanged& onValueChanged, bool multilist) {
    parent().gui().dropdownFormatted(name, currentValue, items, onValueChanged, multilist);
}

bool GameTestWidget::Toggle(const std::string& label, bool value) {
    return parent().gui().toggle(label, value);
}

void GameTestWidget::HelpBoxWarning(const std::string& message) {
    parent().gui().helpBoxWarning(message);
}

void GameTestWidget::DisplayDialog(const std::string& title, const std::string& message, const std::string& ok) {
    parent().gui().displayDialog(title, message, ok);
}

int GameTestWidget::IntField(const std::string& name, int oldValue) {
    return parent().gui().intField(name, oldValue);
}

std::string GameTestWidget::TextField(const std::string& name, const std::string& oldValue) {
    return parent().gui().textField(name, oldValue);
}

std::string GameTestWidget::TextArea(const std::string& oldValue) {
    return parent().gui().textArea(oldValue);
}

// The key is passed on as given, with nothing added for the widget, so two widgets using the same
// key address the same entry.
void GameTestWidget::SetString(const std::string& key, const std::string& value) {
    parent().manager().SetString(key, value);
}

std::string GameTestWidget::GetString(const std::string& key) {
    return parent().manager().GetString(key);
}

void GameTestWidget::SetInt(const std::string& key, int value) {
    parent().manager().SetInt(key, value);
}

int GameTestWidget::GetInt(const std::string& key) {
    return parent().manager().GetInt(key);
}

void GameTestWidget::startRoutine(GameTestRoutine routine) {
    parent().startRoutine(std::move(routine));
}

}  // namespace bw::debug_gui
