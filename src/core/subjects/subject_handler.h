#pragma once

#include <functional>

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

}  // namespace bw
