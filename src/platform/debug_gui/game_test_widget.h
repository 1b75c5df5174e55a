#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bw::debug_gui {

// What a developer widget draws with while it draws, and the texts the developer tools keep for it.
class GameTestCanvas {
public:
    virtual ~GameTestCanvas() = default;

    virtual void label(const std::string& text) = 0;
    // True when pressed in this drawing.
    virtual bool button(const std::string& text) = 0;
    // A choice among `items` showing `current`; a new choice goes to `onChanged`.
    virtual void dropdown(const std::string& name, const std::string& current, const std::vector<std::string>& items,
                          const std::function<void(const std::string&)>& onChanged) = 0;
    virtual void warning(const std::string& text) = 0;
    // A message that stays until its button is pressed.
    virtual void dialog(const std::string& title, const std::string& message, const std::string& ok) = 0;

    // A text kept by the developer tools under `key`; empty when none.
    virtual std::string getString(const std::string& key) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
};

// A developer widget: drawn while it is active.
class GameTestWidget {
public:
    virtual ~GameTestWidget() = default;

    virtual std::string getName() const = 0;
    virtual bool isActive() const = 0;
    virtual void drawWidget(GameTestCanvas& canvas) = 0;
};

// Shows the widget in a window of the current debug GUI while it is active, when the setting "dev.gameTests"
// (comma-separated widget names) names it; the texts it keeps live in the preferences under "GameTest.".
// Nothing happens without a debug GUI. The widget lives as long as the GUI.
void showGameTestWidget(std::shared_ptr<GameTestWidget> widget);

// Whether the setting "dev.gameTests" names the widget.
bool isGameTestWidgetShown(const std::string& name);

}  // namespace bw::debug_gui
