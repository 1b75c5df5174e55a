#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace bw::ui {

// A list of listeners called in the order they were added. A listener added while a notification runs is
// first called by the next one; a listener removed meanwhile is not called any more.
template <typename... Args>
class Notifier {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId add(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void remove(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void notify(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (contains(entry.id)) entry.listener(args...);
        }
    }

private:
    bool contains(ListenerId id) const {
        for (const Entry& entry : listeners_) {
            if (entry.id == id) return true;
        }
        return false;
    }

    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace bw::ui
