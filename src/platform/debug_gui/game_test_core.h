#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/debug_gui/game_test_widget.h"

namespace bw::debug_gui {

// Which list a widget is offered in: the menu over the running game, or the editor's list.
enum class WidgetMark { Device, Editor };

// One widget class: its priority in each list it belongs to, and how to make its one instance.
struct WidgetRegistration {
    std::optional<int> devicePriority;
    std::optional<int> editorPriority;
    std::function<std::unique_ptr<GameTestWidget>()> create;
};

// The registered widgets of the process; the start-up registers them before the menu is made.
class GameTestRegistry {
public:
    static void add(WidgetRegistration registration);
    static const std::vector<WidgetRegistration>& all();
    static void clear();
};

// Finds and drives the widgets of one host: one instance of each widget class with the mark, in ascending
// priority (equal priorities in registration order), kept for the core's life.
class GameTestCore {
public:
    const std::vector<GameTestWidget*>& getWidgetsList(WidgetMark mark);
    // The list of the mark becomes the current one; each widget gets the parent, then onInit.
    void refresh(WidgetMark mark, IUGUIParent& parent);
    const std::vector<GameTestWidget*>& widgets() const { return widgets_; }

    // When `playing` differs from the state last seen: stores it, starts or stops every widget and answers true.
    bool isDirty(bool playing);
    bool isPlaying() const { return isPlaying_; }

private:
    std::vector<std::unique_ptr<GameTestWidget>> instances_;
    std::optional<std::vector<GameTestWidget*>> cacheWidgets_[2];
    std::vector<GameTestWidget*> widgets_;
    bool isPlaying_ = false;
};

}  // namespace bw::debug_gui
