/*
 * Adds listener bookkeeping for armature events to any base class, and supplies an inert proxy for
 * armatures without a renderer. Listeners sit in one list per event type and are compared by
 * pointer, so removing one takes the same shared pointer that was added. Dispatch calls them in
 * the order they were added.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/runtime/armature.h"
#include "platform/engine/component.h"
#include "platform/ui/widget.h"

namespace bw::anim {

using SkeletonEventListener = std::shared_ptr<std::function<void(const std::string&, const rt::EventObject&)>>;

// The armature events of a renderer: listeners combined per event type; the very listener added twice counts
// once.
template <typename Base>
class SkeletonEventDispatcherOn : public Base, public rt::IArmatureProxy {
public:
    // Two separate function objects with the same body count as two listeners. The pointer must be
    // non-null and hold a callable, as dispatch calls through it unchecked.
    void addDBEventListener(const std::string& type, SkeletonEventListener listener) {
        auto& list = listeners_[type];
        if (std::ranges::find(list, listener) == list.end()) list.push_back(std::move(listener));
    }
    void removeDBEventListener(const std::string& type, const SkeletonEventListener& listener) {
        if (auto found = listeners_.find(type); found != listeners_.end()) std::erase(found->second, listener);
    }
    bool hasDBEventListener(const std::string& type) const override {
        // Removal can leave an empty list under its type, so finding the key is not enough.
        auto found = listeners_.find(type);
        return found != listeners_.end() && !found->second.empty();
    }
    void dispatchDBEvent(const std::string& type, const rt::EventObject& event) override {
        auto found = listeners_.find(type);
        if (found == listeners_.end()) return;
        // Iterates over a copy, so a listener may add or remove listeners while it runs. One
        // removed during the dispatch is still called this time; one added waits for the next.
        const std::vector<SkeletonEventListener> listeners = found->second;
        for (const SkeletonEventListener& listener : listeners) (*listener)(type, event);
    }

private:
    std::map<std::string, std::vector<SkeletonEventListener>> listeners_;
};

using SkeletonEventDispatcher = SkeletonEventDispatcherOn<engine::Component>;
using SkeletonWidgetEventDispatcher = SkeletonEventDispatcherOn<ui::Widget>;

// The proxy of armatures built without renderer: every operation does nothing.
class EmptyArmatureProxy : public rt::IArmatureProxy {
public:
    void dbInit(rt::Armature&) override {}
    void dbClear() override {}
    void dbUpdate() override {}
    void dispose(bool) override {}
    bool hasDBEventListener(const std::string&) const override { return false; }
    void dispatchDBEvent(const std::string&, const rt::EventObject&) override {}
};

}  // namespace bw::anim
