#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace bw::engine {

class Component;

struct InvokeId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(InvokeId, InvokeId) = default;
};

// Calls repeated in scaled game time, each hosted by a component (Component::invokeRepeating) and ending
// when the host is destroyed or the call is canceled. They run in the routine phase, at most once per frame
// each; a call that falls behind catches up one call per frame.
class RepeatingCalls {
public:
    InvokeId add(Component& host, std::function<void()> call, double firstDelay, double interval);
    void cancel(InvokeId id);
    void cancelAll(Component& host);
    bool isInvoking(const Component& host) const;

    void run();

private:
    struct Entry {
        InvokeId id;
        Component* host;
        std::function<void()> call;
        double dueTime;
        double interval;
        std::int64_t startFrame;
    };

    void remove(std::size_t index);

    std::uint64_t nextId_ = 1;
    std::vector<Entry> entries_;
};

}  // namespace bw::engine
