#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/debug_gui/game_test_core.h"

namespace bw::debug_gui {

// What the menu needs of the program around it.
struct GameTestMenuHost {
    std::function<void(GameTestRoutine)> startRoutine;
    std::function<std::string()> activeScene;
    // The window opened or closed: while open the game below takes no touches.
    std::function<void(bool isOpened)> onWindowOpened;
    // A widget threw while drawing: close what it left open so the next widget draws in the menu's window.
    std::function<void()> recoverAfterFailure;
};

// The developer menu: a "Test" launcher, and a window with a widget picker and the chosen widget's controls.
// Independent of where it draws: the controls go through `gui`.
class GameTestMenu final : public IUGUIParent {
public:
    static constexpr const char* FEATURE_NAME = "Test";

    GameTestMenu(IGUICreator& gui, IAppManager& manager, GameTestMenuHost host);

    // At each enabling: the device widgets get this menu as parent and run onInit.
    void enable();
    // Each frame: starts or stops the widgets when the play state changed.
    void update(bool playing);
    // The launcher was pressed.
    void pressLauncher();
    // The application came back to the foreground: the launcher shows again after "Hide me".
    void onApplicationFocus();

    // The window's controls above its scroll view: close, "Hide me" and the widget picker.
    void drawWindowHeader();
    // Inside the scroll view: the chosen widget, when active. A widget that throws is logged and skipped.
    void drawActiveWidgets();

    bool isWindowOpened() const { return isWindowOpened_; }
    bool isLauncherShown() const { return isWidgetActive_; }
    const std::string& activeWidget() const { return activeWidget_; }
    // Chooses the widget shown, as the picker does.
    void selectWidget(std::string name) { activeWidget_ = std::move(name); }
    void setWindowOpened(bool isVisible);
    void setFailureRecovery(std::function<void()> recover) { host_.recoverAfterFailure = std::move(recover); }

    void startRoutine(GameTestRoutine routine) override;
    GameTestCore& core() override { return core_; }
    void Repaint() override {}
    std::string activeScene() const override;
    bool isPlaying() const override { return core_.isPlaying(); }
    IGUICreator& gui() override { return gui_; }
    IAppManager& manager() override { return manager_; }
    void closeGameTest() override { setWindowOpened(false); }

private:
    void drawWidgetPicker();

    IGUICreator& gui_;
    IAppManager& manager_;
    GameTestMenuHost host_;
    GameTestCore core_;
    bool isWindowOpened_ = false;
    bool isWidgetActive_ = true;
    std::string activeWidget_;
};

}  // namespace bw::debug_gui
