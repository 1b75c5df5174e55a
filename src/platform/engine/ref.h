#pragma once

#include "platform/engine/object.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace bw::engine {

// A handle to an engine object that reads as empty once the object has been destroyed (at the flush of
// the frame in which destroy() was asked for). It never dangles. Main thread only.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : object_(object),
          slot_(object ? object->identitySlot() : 0),
          generation_(object ? object->identityGeneration() : 0) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return detail::isAlive(slot_, generation_) ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // Throws std::logic_error on an empty handle.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (!object) throw std::logic_error("Use of a destroyed or empty engine object.");
        return *object;
    }
    void reset() { *this = Ref(); }

    // Handles are equal when they name the same object; two handles of destroyed objects stay distinct.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_ && a.object_ == b.object_;
    }

private:
    T* object_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace bw::engine
