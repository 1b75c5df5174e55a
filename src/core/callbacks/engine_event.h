#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace bw {

// An event with listeners, called in the order they were added. Like a subject's delivery, invoke walks
// the listeners as they were when it began, and a throwing listener ends it and reaches the caller.
// Main thread only.
template <typename... Args>
class EngineEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    EngineEvent() = default;
    EngineEvent(const EngineEvent&) = delete;
    EngineEvent& operator=(const EngineEvent&) = delete;

    ListenerId addListener(Listener listener) {
        const ListenerId id = state_->nextId++;
        auto next = std::make_shared<Sequence>(*state_->listeners);
        next->push_back(Entry{id, std::make_shared<const Listener>(std::move(listener))});
        state_->listeners = std::move(next);
        return id;
    }

    void removeListener(ListenerId id) { removeFrom(*state_, id); }

    // A call that removes the listener while this event exists and does nothing afterwards, for an owner
    // that may outlive the event.
    std::function<void()> remover(ListenerId id) const {
        return [weakState = std::weak_ptr<State>(state_), id] {
            if (auto alive = weakState.lock()) removeFrom(*alive, id);
        };
    }

    void removeAllListeners() { state_->listeners = std::make_shared<const Sequence>(); }

    void invoke(Args... args) const { invokeOn(*state_, args...); }

    // A call that fires this event while it exists and does nothing afterwards.
    std::function<void(Args...)> invoker() const {
        return [weakState = std::weak_ptr<State>(state_)](Args... args) {
            if (auto alive = weakState.lock()) invokeOn(*alive, args...);
        };
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<const Listener> listener;
    };
    using Sequence = std::vector<Entry>;
    struct State {
        std::shared_ptr<const Sequence> listeners = std::make_shared<const Sequence>();
        ListenerId nextId = 0;
    };

    static void removeFrom(State& target, ListenerId id) {
        auto next = std::make_shared<Sequence>();
        for (const Entry& entry : *target.listeners) {
            if (entry.id != id) next->push_back(entry);
        }
        target.listeners = std::move(next);
    }

    static void invokeOn(const State& target, const Args&... args) {
        const auto sequence = target.listeners;
        for (const Entry& entry : *sequence) (*entry.listener)(args...);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace bw
