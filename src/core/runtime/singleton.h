#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace bw {

// A process-wide service created on first access and kept for the whole process. A class whose collaborators
// are passed to its constructor is built by the factory that the start-up provides.
//
// The process-wide state of the code takes these forms, and no other mutable static is kept:
//  - a Singleton<T>, or a manager (core/runtime/manager.h), whose Instance() builds or returns the one instance;
//  - a service of static functions over one state object (the stores, the logs, the stand-ins): the object is a
//    function-local static marked "Instance storage", built on first use like a Singleton's instance;
//  - a current() slot (core/runtime/current_slot.h), filled by the composition root;
//  - a cache of constant data, marked "Cache of constant data", and per-thread work buffers.
template <class T>
class Singleton {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    static T& Instance() {
        if (!instance_) instance_ = build();
        return *instance_;
    }
    // Test fixtures: the given object (not owned) becomes the instance; nullptr drops it, so that the next
    // access builds a fresh one.
    static void installForTests(T* instance) {
        instance_ = instance ? std::shared_ptr<T>(instance, [](T*) {}) : nullptr;
    }

    static void provideFactory(Factory factory) { factory_ = std::move(factory); }
    // False when Instance() could not build one: no factory and no default constructor.
    static bool canBuildInstance() { return instance_ || factory_ || std::is_default_constructible_v<T>; }

protected:
    Singleton() = default;

private:
    static std::shared_ptr<T> build() {
        if (factory_) return factory_();
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            throw std::logic_error(std::string("no factory provided for the game's ") + typeid(T).name());
        }
    }

    static inline std::shared_ptr<T> instance_;  // Instance storage.
    static inline Factory factory_;              // The start-up's factory, a current() slot.
};

}  // namespace bw
