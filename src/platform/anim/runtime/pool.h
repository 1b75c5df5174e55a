#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace bw::anim::rt {

// Process-wide pools of runtime objects. An object taken out is reset by its `clear()` when it comes back.
template <typename T>
class Pool {
public:
    static Pool& instance() {
        static Pool pool;  // Instance storage of the pool of T.
        return pool;
    }
    T* take() {
        ++taken_;
        if (free_.empty()) {
            ++created_;
            all_.push_back(std::make_unique<T>());
            return all_.back().get();
        }
        T* object = free_.back();
        free_.pop_back();
        return object;
    }
    void giveBack(T* object) {
        object->clear();
        free_.push_back(object);
    }
    // Objects ever made, times taken out, and how many are out now.
    std::size_t created() const { return created_; }
    std::size_t taken() const { return taken_; }
    std::size_t inUse() const { return all_.size() - free_.size(); }

private:
    std::vector<std::unique_ptr<T>> all_;
    std::vector<T*> free_;
    std::size_t created_ = 0;
    std::size_t taken_ = 0;
};

}  // namespace bw::anim::rt
