#pragma once

#include <memory>

namespace bw {

// A process-wide service created on first access and kept for the whole process.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) instance_ = std::make_shared<T>();
        return *instance_;
    }
    // Test fixtures: the given object (not owned) becomes the instance; nullptr drops it, so that the next
    // access builds a fresh one.
    static void installForTests(T* instance) {
        instance_ = instance ? std::shared_ptr<T>(instance, [](T*) {}) : nullptr;
    }

protected:
    Singleton() = default;

private:
    static inline std::shared_ptr<T> instance_;
};

}  // namespace bw
