#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace bw {

// Index to value.
template <class T>
using JsonIndexAccessor = std::function<T(int)>;

// Yields accessor(0), accessor(1), ... while the index is below count(), asking count() again at every step.
// It holds one enumerator: every begin() continues the same enumeration, so it is enumerated once.
template <class T>
class JsonEnumerable {
    struct State {
        JsonIndexAccessor<T> accessor;
        std::function<int()> count;
        int index;
    };

public:
    JsonEnumerable(JsonIndexAccessor<T> accessor, std::function<int()> count)
        : state_(std::make_shared<State>(State{std::move(accessor), std::move(count), 0})) {}

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<State> state) : state_(std::move(state)) {}

        T operator*() const { return state_->accessor(state_->index); }
        Iterator& operator++() {
            ++state_->index;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return state_->index >= state_->count(); }

    private:
        std::shared_ptr<State> state_;
    };

    Iterator begin() const { return Iterator(state_); }
    std::default_sentinel_t end() const { return std::default_sentinel; }

private:
    std::shared_ptr<State> state_;
};

}  // namespace bw
