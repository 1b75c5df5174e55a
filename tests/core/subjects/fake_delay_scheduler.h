#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "core/subjects/delay_scheduler.h"

namespace bw::test {

// A game-time clock that only moves when told; steps due at the same time run in scheduling order.
class FakeDelayScheduler : public IDelayScheduler {
public:
    void callAfter(int milliseconds, std::function<void()> step) override {
        pending.emplace(std::make_pair(now + milliseconds, nextOrder++), std::move(step));
    }

    // Moves the clock to now + milliseconds, running every step that falls due on the way.
    void advance(std::int64_t milliseconds) {
        const std::int64_t target = now + milliseconds;
        while (!pending.empty() && pending.begin()->first.first <= target) {
            auto node = pending.extract(pending.begin());
            now = node.key().first;
            node.mapped()();
        }
        now = target;
    }

    std::int64_t time() const { return now; }

private:
    std::int64_t now = 0;
    std::uint64_t nextOrder = 0;
    std::map<std::pair<std::int64_t, std::uint64_t>, std::function<void()>> pending;
};

}  // namespace bw::test
