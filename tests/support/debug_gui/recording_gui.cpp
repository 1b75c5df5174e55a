/*
 * Replaces the debug GUI with a script: a control writes a line saying what was drawn, and
 * interactive ones take their answer from the entries a test has put in press, flip, choose and
 * type. RecordingParent attaches a widget to this GUI, and its draw() runs one pass and returns
 * the lines of that pass.
 */
#include "support/debug_gui/recording_gui.h"

#include <algorithm>
#include <utility>

namespace bw::test {

bool RecordingGui::button(const std::string& label) {
    lines.push_back("button " + label);
    return press.count(label) > 0;
}

void RecordingGui::label(const std::string& label, debug_gui::LabelStyle style) {
    lines.push_back((style == debug_gui::LabelStyle::Bold ? "header " : "label ") + label);
}

void RecordingGui::largeLabel(const std::string& label) {
    lines.push_back("large " + label);
}

int RecordingGui::dropdown(const std::string& label, int selectedIndex,
                           const std::vector<std::string>& displayedOptions,
                           const debug_gui::DropdownValueChanged& onValueChanged) {
    std::string line = "dropdown " + label + " [";
    for (std::size_t i = 0; i < displayedOptions.size(); ++i) line += (i > 0 ? "|" : "") + displayedOptions[i];
    lines.push_back(line + "] " + std::to_string(selectedIndex));
    const auto choice = choose.find(label);
    if (choice == choose.end()) return selectedIndex;
    const auto at = std::find(displayedOptions.begin(), displayedOptions.end(), choice->second);
    // The choice is given by its text and turned into an index: "C" among A, B and C gives 2. A
    // text that isn't offered gives -1, which is also passed to the handler and returned.
    const int index = at == displayedOptions.end() ? -1 : static_cast<int>(at - displayedOptions.begin());
    // The handler runs only when the index changes, and before the new index is returned to the
    // widget.
    if (index != selectedIndex && onValueChanged) onValueChanged(index);
    return index;
}

bool RecordingGui::toggle(const std::string& label, bool value) {
    lines.push_back("toggle " + label + (value ? " on" : " off"));
    // A flip inverts whatever value the widget passes in, so the same entry turns an option on or
    // off depending on its state.
    return flip.count(label) > 0 ? !value : value;
}

void RecordingGui::displayDialog(const std::string& title, const std::string& message, const std::string& ok) {
    lines.push_back("dialog " + title + "|" + message + "|" + ok);
}

std::string RecordingGui::textField(const std::string& name, const std::string& oldValue) {
    lines.push_back("text " + name + "=" + oldValue);
    const auto typed = type.find(name);
    return typed == type.end() ? oldValue : typed->second;
}

std::string RecordingGui::textArea(const std::string& oldValue) {
    // The name is fixed, so text areas share one entry in type.
    return textField("", oldValue);
}

void RecordingGui::nextPass() {
    // Presses, flips and choices last for one pass, or a button would be pressed again on the next
    // draw. Typed text is left in place, as a field has to go on returning it.
    lines.clear();
    press.clear();
    flip.clear();
    choose.clear();
}

RecordingParent::RecordingParent(debug_gui::GameTestWidget& widget, bool isPlaying)
    : playing(isPlaying), widget_(widget) {
    // The parent is set before onInit(), so the widget can already reach it while initialising.
    widget_.setParent(this);
    widget_.onInit();
}

std::vector<std::string> RecordingParent::draw() {
    // Drops lines written since the last pass, such as during onInit(), so that the result holds
    // this draw only.
    recording.lines.clear();
    widget_.drawWidget();
    // Copied out before nextPass() empties the list.
    std::vector<std::string> drawn = recording.lines;
    recording.nextPass();
    return drawn;
}

}  // namespace bw::test
