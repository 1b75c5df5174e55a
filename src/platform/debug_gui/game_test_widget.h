#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/debug_gui/gui_creator.h"
#include "platform/engine/routine.h"

namespace bw::debug_gui {

class GameTestCore;

// A frame-stepped routine a widget starts on the menu's host; it runs to its end whether the menu stays open or not.
using GameTestRoutine = engine::Routine;

// The host a developer widget draws into.
class IUGUIParent {
public:
    virtual ~IUGUIParent() = default;

    virtual void startRoutine(GameTestRoutine routine) = 0;
    virtual GameTestCore& core() = 0;
    virtual void Repaint() = 0;
    virtual std::string activeScene() const = 0;
    virtual bool isPlaying() const = 0;
    virtual IGUICreator& gui() = 0;
    virtual IAppManager& manager() = 0;
    virtual void closeGameTest() = 0;
};

// A widget of the developer menu: offered while active, drawn once a pass while selected.
class GameTestWidget {
public:
    virtual ~GameTestWidget() = default;

    // Shown in the widget picker; also the key of the selection.
    virtual std::string getName() const = 0;
    virtual bool isActive() const = 0;
    virtual void drawWidget() = 0;
    virtual void onGameStart() {}
    virtual void onGameStop() {}
    // After the parent is set, at every enabling of the menu.
    virtual void onInit() {}

    void setParent(IUGUIParent* parent) { parent_ = parent; }

protected:
    IUGUIParent& parent() const { return *parent_; }

    bool Button(const std::string& label);
    void Label(const std::string& label, LabelStyle style = LabelStyle::Plain);
    void Header(const std::string& title);
    // The chosen index goes to `onValueChanged` only.
    void Dropdown(const std::string& label, int selectedIndex, const std::vector<std::string>& displayedOptions,
                  const DropdownValueChanged& onValueChanged = {});
    // The item whose text is shown; none when nothing is selected.
    const std::string* Dropdown(const std::string& name, const std::string& currentValue,
                                const std::vector<std::string>& items);
    void DropdownFormatted(const std::string& name, const std::string& currentValue,
                           const std::vector<std::string>& items, const DropdownStringValueChanged& onValueChanged,
                           bool multilist = false);
    bool Toggle(const std::string& label, bool value);
    void HelpBoxWarning(const std::string& message);
    void DisplayDialog(const std::string& title, const std::string& message, const std::string& ok);
    int IntField(const std::string& name, int oldValue);
    std::string TextField(const std::string& name, const std::string& oldValue);
    std::string TextArea(const std::string& oldValue);
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key);
    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key);
    void startRoutine(GameTestRoutine routine);

private:
    IUGUIParent* parent_ = nullptr;
};

}  // namespace bw::debug_gui
