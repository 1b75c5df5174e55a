#pragma once

#include <memory>

namespace bw {

// A process-wide service created on first access and kept for the whole process.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace bw
