#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/subjects/subject_handler.h"

namespace bw {

// The handler list of a subject: an immutable sequence that every change replaces as a whole with a
// compare-and-swap, so handlers may be added and removed from any thread while a delivery walks an
// older sequence.
template <typename T>
class SubjectListeners {
public:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<const SubjectHandler<T>> handler;
    };
    using Sequence = std::vector<Entry>;

    std::shared_ptr<const Sequence> snapshot() const { return entries_.load(std::memory_order_acquire); }

    // Appends the handler and answers the id that removes it.
    std::uint64_t add(std::shared_ptr<const SubjectHandler<T>> handler) {
        const std::uint64_t id = nextId_.fetch_add(1, std::memory_order_relaxed);
        auto current = snapshot();
        for (;;) {
            auto next = std::make_shared<Sequence>(*current);
            next->push_back(Entry{id, handler});
            if (swapIn(current, std::move(next))) return id;
        }
    }

    // Removes the entry added under id; nothing when it is gone already.
    void remove(std::uint64_t id) {
        auto current = snapshot();
        for (;;) {
            auto found = std::find_if(current->rbegin(), current->rend(), [id](const Entry& e) { return e.id == id; });
            if (found == current->rend()) return;
            auto next = std::make_shared<Sequence>();
            next->reserve(current->size() - 1);
            for (const Entry& e : *current) {
                if (e.id != id) next->push_back(e);
            }
            if (swapIn(current, std::move(next))) return;
        }
    }

private:
    bool swapIn(std::shared_ptr<const Sequence>& expected, std::shared_ptr<Sequence> next) {
        return entries_.compare_exchange_weak(expected, std::shared_ptr<const Sequence>(std::move(next)),
                                              std::memory_order_acq_rel, std::memory_order_acquire);
    }

    std::atomic<std::shared_ptr<const Sequence>> entries_{std::make_shared<const Sequence>()};
    std::atomic<std::uint64_t> nextId_{0};
};

}  // namespace bw
