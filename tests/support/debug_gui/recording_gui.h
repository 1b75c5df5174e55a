#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/debug_gui/game_test_core.h"
#include "platform/debug_gui/game_test_widget.h"

namespace bw::test {

// Records each control of a pass as a line ("button Add 1m", "label Energy: 5/10", "dropdown Save [a|b] 0",
// "toggle Name off", "text Name=value") and answers the scripted presses, toggles, texts and choices.
class RecordingGui final : public debug_gui::IGUICreator {
public:
    bool button(const std::string& label) override;
    void label(const std::string& label, debug_gui::LabelStyle style) override;
    void largeLabel(const std::string& label) override;
    int dropdown(const std::string& label, int selectedIndex, const std::vector<std::string>& displayedOptions,
                 const debug_gui::DropdownValueChanged& onValueChanged) override;
    bool toggle(const std::string& label, bool value) override;
    void onDrawEnd() override { lines.push_back("end"); }
    void helpBoxWarning(const std::string& message) override { lines.push_back("warning " + message); }
    void displayDialog(const std::string& title, const std::string& message, const std::string& ok) override;
    std::string textField(const std::string& name, const std::string& oldValue) override;
    std::string textArea(const std::string& oldValue) override;

    // Forgets the lines and the one-pass script; choices and texts stay.
    void nextPass();

    std::vector<std::string> lines;
    // Buttons pressed in this pass (cleared by nextPass).
    std::set<std::string> press;
    // Toggles flipped in this pass (cleared by nextPass).
    std::set<std::string> flip;
    // The option chosen in a drop-down, by label: answered and passed to the callback when it differs from the
    // selected one (cleared by nextPass).
    std::map<std::string, std::string> choose;
    // Texts typed into fields, by name ("" for a text area).
    std::map<std::string, std::string> type;
};

// The developer value store in memory.
class RecordingAppManager final : public debug_gui::IAppManager {
public:
    void stopApp() override { ++stops; }
    void SetString(const std::string& key, const std::string& value) override { strings[key] = value; }
    std::string GetString(const std::string& key) override { return strings[key]; }
    void SetInt(const std::string& key, int value) override { ints[key] = value; }
    int GetInt(const std::string& key) override { return ints[key]; }

    int stops = 0;
    std::map<std::string, std::string> strings;
    std::map<std::string, int> ints;
};

// A host for one widget: its recording controls and store, the play state and the active scene.
class RecordingParent final : public debug_gui::IUGUIParent {
public:
    explicit RecordingParent(debug_gui::GameTestWidget& widget, bool playing = true);

    // One pass of the widget; answers the recorded lines.
    std::vector<std::string> draw();

    void startRoutine(debug_gui::GameTestRoutine routine) override { routines.push_back(std::move(routine)); }
    debug_gui::GameTestCore& core() override { return core_; }
    void Repaint() override {}
    std::string activeScene() const override { return scene; }
    bool isPlaying() const override { return playing; }
    debug_gui::IGUICreator& gui() override { return recording; }
    debug_gui::IAppManager& manager() override { return store; }
    void closeGameTest() override { ++closes; }

    RecordingGui recording;
    RecordingAppManager store;
    std::vector<debug_gui::GameTestRoutine> routines;
    std::string scene;
    bool playing;
    int closes = 0;

private:
    debug_gui::GameTestWidget& widget_;
    debug_gui::GameTestCore core_;
};

}  // namespace bw::test
