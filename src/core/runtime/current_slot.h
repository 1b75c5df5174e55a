#pragma once

#include <type_traits>

namespace bw {

// A current() slot: a lower layer declares an interface and reads the implementation a higher layer installs.
// The composition root (src/app) installs it at start-up and nothing else does, except the scope objects tests
// use. Like a Singleton's instance, the slot's storage is a process-wide static, and the slot is the only
// process-wide state it holds; main thread only. A Fallback, when given, answers while nothing is installed
// and keeps no state of its own.
//
// A slot whose value is not a pointer to an interface (a std::function, an atomic pointer) keeps the same
// contract in a function-local static marked "current() slot".
template <class Interface, class Fallback = void>
class CurrentSlot {
public:
    static Interface* installed() { return installed_; }
    static void install(Interface* implementation) { installed_ = implementation; }

    // The installed implementation, or the fallback while nothing is installed.
    static Interface& current() requires(!std::is_void_v<Fallback>) {
        static Fallback fallback;  // Stateless: answers while nothing is installed.
        return installed_ ? *installed_ : fallback;
    }

private:
    static inline Interface* installed_ = nullptr;  // The slot.
};

}  // namespace bw
