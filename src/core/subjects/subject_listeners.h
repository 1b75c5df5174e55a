#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "core/subjects/subject_handler.h"

namespace bw {

// The handler list of a subject, safe to change from any thread. A delivery walks a snapshot: a sequence
// that no change touches while the delivery holds it. A change made while no delivery holds the current
// sequence edits it in place, so adding and removing cost the same however many handlers there are; a change
// made during a delivery builds a new sequence and leaves the walked one as it was.
template <typename T>
class SubjectListeners {
public:
    struct Entry {
        std::uint64_t id;
        // None once removed; ids ascend along the sequence.
        std::shared_ptr<const SubjectHandler<T>> handler;
    };
    using Sequence = std::vector<Entry>;

    std::shared_ptr<const Sequence> snapshot() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }

    // Appends the handler and answers the id that removes it.
    std::uint64_t add(std::shared_ptr<const SubjectHandler<T>> handler) {
        std::lock_guard lock(mutex_);
        if (isWalked()) entries_ = liveCopy();
        const std::uint64_t id = nextId_++;
        entries_->push_back(Entry{id, std::move(handler)});
        return id;
    }

    // Removes the entry added under id; nothing when it is gone already.
    void remove(std::uint64_t id) {
        std::lock_guard lock(mutex_);
        const auto found = std::lower_bound(entries_->begin(), entries_->end(), id,
                                            [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
        if (found == entries_->end() || found->id != id || !found->handler) return;
        if (isWalked()) {
            entries_ = liveCopy(id);
            return;
        }
        found->handler.reset();
        ++removed_;
        while (!entries_->empty() && !entries_->back().handler) {
            entries_->pop_back();
            --removed_;
        }
        // Removed entries are dropped once they outnumber the live ones, so a delivery walks at most twice as many.
        if (removed_ * 2 > entries_->size()) entries_ = liveCopy();
    }

private:
    // Whether a delivery holds the current sequence. Snapshots are only taken under the lock, so a count of one
    // stays one while the lock is held; the fence orders the last walker's reads before the edits that follow.
    bool isWalked() const {
        if (entries_.use_count() > 1) return true;
        std::atomic_thread_fence(std::memory_order_acquire);
        return false;
    }

    // The live entries, without the one of skippedId.
    std::shared_ptr<Sequence> liveCopy(std::uint64_t skippedId = kNoId) {
        auto copy = std::make_shared<Sequence>();
        copy->reserve(entries_->size() - removed_);
        for (const Entry& entry : *entries_)
            if (entry.handler && entry.id != skippedId) copy->push_back(entry);
        removed_ = 0;
        return copy;
    }

    static constexpr std::uint64_t kNoId = UINT64_MAX;

    mutable std::mutex mutex_;
    std::shared_ptr<Sequence> entries_ = std::make_shared<Sequence>();
    // Removed entries still in entries_.
    std::size_t removed_ = 0;
    std::uint64_t nextId_ = 0;
};

}  // namespace bw
