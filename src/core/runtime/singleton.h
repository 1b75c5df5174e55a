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

    static inline std::shared_ptr<T> instance_;
    static inline Factory factory_;
};

}  // namespace bw
