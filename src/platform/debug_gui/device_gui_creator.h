#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/debug_gui/dropdown_tree.h"
#include "platform/debug_gui/gui_creator.h"

namespace bw::debug_gui {

// The developer menu's controls on Dear ImGui, sized from the screen height: a drop-down opens a tree window
// over the menu at the end of the pass.
class DeviceGuiCreator final : public IGUICreator {
public:
    static float baseSize();
    static float textSize();
    // The window font scale that gives the text size.
    static float fontScale();
    // Where the menu's windows stand (output pixels): the right-hand column of the game's design, as high as the
    // design and as wide as its shorter side, clear of the window's margins.
    struct MenuColumn {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    static MenuColumn menuColumn();
    static float widgetsWidth() { return menuColumn().width; }

    // The state kept under the label and the options, created on first use.
    DropDownState& getDropdownState(const std::string& label, const std::vector<std::string>& displayedOptions);
    static std::string getDropDownId(const std::string& label, const std::vector<std::string>& displayedOptions);

    bool button(const std::string& label) override;
    void label(const std::string& label, LabelStyle style) override;
    void largeLabel(const std::string& label) override;
    int dropdown(const std::string& label, int selectedIndex, const std::vector<std::string>& displayedOptions,
                 const DropdownValueChanged& onValueChanged) override;
    bool toggle(const std::string& label, bool value) override;
    void onDrawEnd() override;
    void helpBoxWarning(const std::string& message) override;
    void displayDialog(const std::string&, const std::string&, const std::string&) override {}
    std::string textField(const std::string& name, const std::string& oldValue) override;
    std::string textArea(const std::string& oldValue) override;

private:
    void drawDropdownWindow(const std::string& title, int windowId, DropdownTree& tree, DropDownState& state,
                            int openedWith, const DropdownValueChanged& onValueChanged);

    // Numbers the pass's controls, so that equal captions stay apart.
    int controlCount_ = 0;
    std::function<void()> onDrawEndAction_;
    std::map<std::string, DropDownState> dropdownIndexes_;
};

// Raw preferences without the product prefix; stopApp quits the program.
class DeviceAppManager final : public IAppManager {
public:
    explicit DeviceAppManager(std::function<void()> quit) : quit_(std::move(quit)) {}

    void stopApp() override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key) override;

private:
    std::function<void()> quit_;
};

// Window ids that only grow: 0, 1, 2, ...
class GuiWindowIdProvider {
public:
    static int getUniqueId();
};

}  // namespace bw::debug_gui
