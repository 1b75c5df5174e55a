#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bw::debug_gui {

using DropdownValueChanged = std::function<void(int newValue)>;
using DropdownStringValueChanged = std::function<void(const std::string& newValue)>;

enum class LabelStyle { Plain, Bold };

// The controls a developer widget draws with, redrawn every pass.
class IGUICreator {
public:
    virtual ~IGUICreator() = default;

    // True when pressed in this pass.
    virtual bool button(const std::string& label) = 0;
    virtual void label(const std::string& label, LabelStyle style = LabelStyle::Plain) = 0;
    virtual void largeLabel(const std::string& label) = 0;
    // The selected index: the given one until a choice was made through the drop-down, then that choice.
    virtual int dropdown(const std::string& label, int selectedIndex, const std::vector<std::string>& displayedOptions,
                         const DropdownValueChanged& onValueChanged) = 0;
    // The new state.
    virtual bool toggle(const std::string& label, bool value) = 0;
    // Draws what must lie over the pass's window (an open drop-down).
    virtual void onDrawEnd() = 0;
    virtual void helpBoxWarning(const std::string& message) = 0;
    virtual void displayDialog(const std::string& title, const std::string& message, const std::string& ok) = 0;
    // The edited text.
    virtual std::string textField(const std::string& name, const std::string& oldValue) = 0;
    virtual std::string textArea(const std::string& oldValue) = 0;

    // "===" then `items`, showing `currentValue`; choosing an item other than "===" calls `onValueChanged` with
    // it. With `multilist` each "-" makes a level of the tree.
    void dropdownFormatted(const std::string& name, const std::string& currentValue,
                           const std::vector<std::string>& items, const DropdownStringValueChanged& onValueChanged,
                           bool multilist);
    // A text field over the number; the old value while the text is not a whole number.
    int intField(const std::string& name, int oldValue);
};

// The developer value store: raw preferences without the product prefix.
class IAppManager {
public:
    virtual ~IAppManager() = default;

    virtual void stopApp() = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Empty when absent.
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // 0 when absent.
    virtual int GetInt(const std::string& key) = 0;
};

// Every "-" of every entry made "/", so that "a-b" is the path a, b of a tree drop-down.
std::vector<std::string> makeMultiList(const std::vector<std::string>& list);

}  // namespace bw::debug_gui
