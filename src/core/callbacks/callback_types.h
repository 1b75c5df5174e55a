/*
 * Shared std::function shapes for callbacks; calling an empty one throws std::bad_function_call,
 * so test it first.
 */
#pragma once

#include <cstdint>
#include <functional>

namespace bw {

using CallbackVoid = std::function<void()>;
using CallbackSuccess = std::function<void(bool success)>;
using CallbackPercents = std::function<void(std::int32_t percents)>;

template <typename T>
using GenericCallback = std::function<void(T)>;

}  // namespace bw
