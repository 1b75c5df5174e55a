/*
 * Connects the widgets of a GameTestCore to the menu window and to the host's optional callbacks.
 * enable has to come first, since it fills the list that the picker and the drawing walk through.
 * The selection is kept as a widget name, with an empty name for none; drawWindowHeader settles it
 * and drawActiveWidgets looks it up again.
 */
#include "platform/debug_gui/game_test_menu.h"

#include <fmt/format.h>

#include <exception>
#include <utility>
#include <vector>

#include "platform/engine/log.h"

namespace bw::debug_gui {

GameTestMenu::GameTestMenu(IGUICreator& gui, IAppManager& manager, GameTestMenuHost host)
    : gui_(gui), manager_(manager), host_(std::move(host)) {}

void GameTestMenu::enable() {
    core_.refresh(WidgetMark::Device, *this);
}

void GameTestMenu::update(bool playing) {
    core_.isDirty(playing);
}

void GameTestMenu::pressLauncher() {
    engine::Log::log("GameTest: Click");
    setWindowOpened(true);
}

void GameTestMenu::onApplicationFocus() {
    isWidgetActive_ = true;
}

void GameTestMenu::setWindowOpened(bool isVisible) {
    isWindowOpened_ = isVisible;
    // The host is told at every call, even when the state stays the same.
    if (host_.onWindowOpened) host_.onWindowOpened(isVisible);
}

void GameTestMenu::drawWindowHeader() {
    if (gui_.button("x")) setWindowOpened(false);
    if (gui_.button("Hide me")) {
        setWindowOpened(false);
        isWidgetActive_ = false;
    }
    // Still drawn in the pass that closes the window.
    drawWidgetPicker();
}

void GameTestMenu::drawWidgetPicker() {
    // Only active widgets get an index here, so it differs from the position in the core's list:
    // with A inactive and B and C active, "C" has index 1.
    std::vector<std::string> names;
    int selected = -1;
    for (GameTestWidget* widget : core_.widgets()) {
        if (!widget->isActive()) continue;
        if (widget->getName() == activeWidget_) selected = static_cast<int>(names.size());
        names.push_back(widget->getName());
    }
    const int chosen = gui_.dropdown("Active Widget", selected, names, {});
    // An index outside the names, such as -1 for no choice, clears the selection.
    activeWidget_ = chosen >= 0 && chosen < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(chosen)]
                                                                           : std::string();
}

void GameTestMenu::drawActiveWidgets() {
    for (GameTestWidget* widget : core_.widgets()) {
        if (activeWidget_.empty() || widget->getName() != activeWidget_ || !widget->isActive()) continue;
        // Handles exceptions derived from std::exception, including those from the title or from
        // getName here.
        try {
            gui_.largeLabel(widget->getName());
            widget->drawWidget();
        } catch (const std::exception& error) {
            engine::Log::exception(fmt::format("GameTest: {} failed: {}", widget->getName(), error.what()));
            if (host_.recoverAfterFailure) host_.recoverAfterFailure();
        }
    }
}

void GameTestMenu::startRoutine(GameTestRoutine routine) {
    // Without a host callback the routine is dropped without running.
    if (host_.startRoutine) host_.startRoutine(std::move(routine));
}

std::string GameTestMenu::activeScene() const {
    return host_.activeScene ? host_.activeScene() : std::string();
}

}  // namespace bw::debug_gui
