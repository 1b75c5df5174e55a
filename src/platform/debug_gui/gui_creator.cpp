/*
 * Builds the composite controls from the virtual drop-down and text field, so each IGUICreator
 * implementation gets them without code of its own. Both translate between a caller's value and
 * what the basic control handles: an index for the drop-down, text for the number.
 */
#include "platform/debug_gui/gui_creator.h"

#include <algorithm>
#include <charconv>

namespace bw::debug_gui {

namespace {

constexpr const char* kNoChoice = "===";

}  // namespace

void IGUICreator::dropdownFormatted(const std::string& name, const std::string& currentValue,
                                    const std::vector<std::string>& items,
                                    const DropdownStringValueChanged& onValueChanged, bool multilist) {
    std::vector<std::string> options{kNoChoice};
    options.insert(options.end(), items.begin(), items.end());
    // Starts after the "===" entry. With items "a-b" and "c", the value "c" is found at index 2;
    // an unknown value falls back to 0.
    const auto current = std::find(options.begin() + 1, options.end(), currentValue);
    const int selected = current == options.end() ? 0 : static_cast<int>(current - options.begin());
    const std::vector<std::string> displayed = multilist ? makeMultiList(options) : options;
    // The options are captured by value, so the callback can outlive this call. It reports the
    // original text: "a-b", even when "a/b" is displayed.
    dropdown(name, selected, displayed, [options, onValueChanged](int index) {
        if (index <= 0 || index >= static_cast<int>(options.size()) || !onValueChanged) return;
        onValueChanged(options[static_cast<std::size_t>(index)]);
    });
}

int IGUICreator::intField(const std::string& name, int oldValue) {
    const std::string text = textField(name, std::to_string(oldValue));
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // The whole text must be consumed: "12a" stops at the "a", and a number too large for int sets
    // an error, so both keep the old value.
    return error == std::errc() && stop == end && !text.empty() ? parsed : oldValue;
}

std::vector<std::string> makeMultiList(const std::vector<std::string>& list) {
    std::vector<std::string> result = list;
    for (std::string& entry : result) std::replace(entry.begin(), entry.end(), '-', '/');
    return result;
}

}  // namespace bw::debug_gui
