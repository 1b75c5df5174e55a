/*
 * Keeps the process-wide widget registrations and turns them into the live widgets of each
 * GameTestCore. A core builds the list for a mark on the first request and then caches it, so
 * later registrations no longer reach that list. refresh makes one list current, and isDirty
 * passes play-state changes on to that list alone.
 */
#include "platform/debug_gui/game_test_core.h"

#include <algorithm>
#include <utility>

namespace bw::debug_gui {

namespace {

// Built on first use, so registering also works during static initialisation.
std::vector<WidgetRegistration>& registrations() {
    static std::vector<WidgetRegistration> list;
    return list;
}

std::optional<int> priorityOf(const WidgetRegistration& registration, WidgetMark mark) {
    return mark == WidgetMark::Device ? registration.devicePriority : registration.editorPriority;
}

}  // namespace

void GameTestRegistry::add(WidgetRegistration registration) {
    registrations().push_back(std::move(registration));
}

const std::vector<WidgetRegistration>& GameTestRegistry::all() {
    return registrations();
}

void GameTestRegistry::clear() {
    registrations().clear();
}

const std::vector<GameTestWidget*>& GameTestCore::getWidgetsList(WidgetMark mark) {
    std::optional<std::vector<GameTestWidget*>>& cache = cacheWidgets_[static_cast<int>(mark)];
    if (cache) return *cache;
    // These pointers lead into the registry's vector, so a `create` function must not add or clear
    // registrations while the list is built.
    std::vector<const WidgetRegistration*> marked;
    for (const WidgetRegistration& registration : GameTestRegistry::all()) {
        if (priorityOf(registration, mark) && registration.create) marked.push_back(&registration);
    }
    // Priorities 5, 1, 5 registered as A, B, C give B, A, C.
    std::stable_sort(marked.begin(), marked.end(),
                     [mark](const auto* a, const auto* b) { return *priorityOf(*a, mark) < *priorityOf(*b, mark); });
    cache.emplace();
    for (const WidgetRegistration* registration : marked) {
        // instances_ owns the widget and the cache only points to it. A registration with both
        // priorities gets a separate instance for each mark.
        instances_.push_back(registration->create());
        cache->push_back(instances_.back().get());
    }
    return *cache;
}

void GameTestCore::refresh(WidgetMark mark, IUGUIParent& parent) {
    widgets_ = getWidgetsList(mark);
    for (GameTestWidget* widget : widgets_) {
        widget->setParent(&parent);
        widget->onInit();
    }
}

bool GameTestCore::isDirty(bool playing) {
    if (playing == isPlaying_) return false;
    isPlaying_ = playing;
    for (GameTestWidget* widget : widgets_) {
        if (playing) {
            widget->onGameStart();
        } else {
            widget->onGameStop();
        }
    }
    return true;
}

}  // namespace bw::debug_gui
