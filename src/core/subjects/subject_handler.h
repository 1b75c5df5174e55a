#pragma once

#include <functional>
#include <utility>

namespace bw {

namespace detail {
template <typename T>
struct SubjectHandlerOf {
    using type = std::function<void(const T&)>;
};
template <>
struct SubjectHandlerOf<void> {
    using type = std::function<void()>;
};
}  // namespace detail

// SubjectHandler<T> receives one value; SubjectHandler<> receives nothing.
template <typename T = void>
using SubjectHandler = typename detail::SubjectHandlerOf<T>::type;

// A typed handler that ignores its value and calls handler; nothing when handler is empty.
template <typename T>
SubjectHandler<T> ignoringValue(SubjectHandler<> handler) {
    return [handler = std::move(handler)](const T&) {
        if (handler) handler();
    };
}

}  // namespace bw
