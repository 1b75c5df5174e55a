/*
 * Keeps the repeating calls in one vector and runs the due ones by index. Canceling only blanks an
 * entry, and run() erases blanked entries at its end, so indexes stay valid while a call adds or
 * cancels others. Each host's invokeCount_ follows its live entries, which makes isInvoking() a
 * plain test.
 */
#include "platform/engine/repeating_calls.h"

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/guarded_call.h"

#include <algorithm>
#include <stdexcept>

namespace bw::engine {
InvokeId RepeatingCalls::add(Component& host, std::function<void()> call, double firstDelay, double interval) {
    // Written as a negation so that NaN is refused as well.
    if (!(interval > 0.0)) throw std::invalid_argument("A repeating call needs an interval above zero.");
    const Time& time = Engine::current().time();
    InvokeId id{nextId_++};
    entries_.push_back(Entry{id, &host, std::move(call), time.time() + firstDelay, interval, time.frameCount()});
    ++host.invokeCount_;
    return id;
}

void RepeatingCalls::remove(std::size_t index) {
    Entry& entry = entries_[index];
    // A second removal stops here, so the host's count drops once per entry.
    if (!entry.host) return;
    --entry.host->invokeCount_;
    entry.host = nullptr;
    entry.call = nullptr;
}

void RepeatingCalls::cancel(InvokeId id) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id == id) remove(i);
    }
}

void RepeatingCalls::cancelAll(Component& host) {
    if (host.invokeCount_ == 0) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].host == &host) remove(i);
    }
}

bool RepeatingCalls::isInvoking(const Component& host) const {
    return host.invokeCount_ > 0;
}

void RepeatingCalls::run() {
    const Time& time = Engine::current().time();
    // Calls added during this pass lie beyond count and wait for a later one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (!entry.host || entry.startFrame >= time.frameCount()) continue;
        if (!time.hasReached(entry.dueTime)) continue;
        // Counted from the old due time, not from now: due at 1.0 with interval 0.5 and run at
        // 2.2, the next is due at 1.5.
        entry.dueTime += entry.interval;
        std::function<void()> call = entry.call;  // the call may cancel itself or add others
        callGuarded(call);
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.host; });
}

}  // namespace bw::engine
