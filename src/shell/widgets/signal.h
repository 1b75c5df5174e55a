#pragma once

#include "core/callbacks/engine_event.h"

namespace bw {

// An event with one value of type T.
template <typename T>
class Signal : public EngineEvent<T> {
public:
    // Raising this signal raises `other` with the same value, for as long as `other` exists.
    typename EngineEvent<T>::ListenerId AddListener(const Signal<T>& other) {
        return this->addListener(other.invoker());
    }
};

}  // namespace bw
