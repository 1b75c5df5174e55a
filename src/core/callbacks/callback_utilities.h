#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/callbacks/callback_types.h"

namespace bw::CallbackUtilities {

// An operation that reports its result through the callback it is given.
template <typename T>
using MethodWithCallback = std::function<void(GenericCallback<T>)>;

namespace detail {
void logCalledMoreThanOnce();
void logCallbackFailure();
void logMethodFailure();
}  // namespace detail

// A callback that lets only its first call through (later ones are logged as errors) and keeps a
// failure of the given callback from its caller (logged as a warning). Copies share one called flag.
template <typename T>
GenericCallback<T> protectCallback(GenericCallback<T> callback) {
    return [callback = std::move(callback), called = std::make_shared<bool>(false)](T value) {
        if (*called) {
            detail::logCalledMoreThanOnce();
            return;
        }
        *called = true;
        if (!callback) return;
        try {
            callback(std::move(value));
        } catch (...) {
            detail::logCallbackFailure();
        }
    };
}

// Calls method with a guarded callback; when method fails, logs the failure and calls back with
// defaultValue, which the guard refuses if method had called back already.
template <typename T>
void callMethodWithCallback(const MethodWithCallback<T>& method, GenericCallback<T> callback, T defaultValue) {
    GenericCallback<T> guarded = protectCallback(std::move(callback));
    try {
        method(guarded);
    } catch (...) {
        detail::logMethodFailure();
        guarded(std::move(defaultValue));
    }
}

}  // namespace bw::CallbackUtilities
