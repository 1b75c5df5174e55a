#pragma once

#include <cstdint>
#include <vector>

namespace bw::engine {

namespace detail {
// Generation of each identity slot; a slot's generation changes when its object is destroyed.
extern std::vector<std::uint32_t> objectGenerations;

inline bool isAlive(std::uint32_t slot, std::uint32_t generation) {
    return generation != 0 && slot < objectGenerations.size() && objectGenerations[slot] == generation;
}
}  // namespace detail

// Base of everything the engine owns (scene objects and components). Each object holds an identity slot and
// generation, which Ref<T> checks, so a handle to a destroyed object reads as empty. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t identitySlot() const { return slot_; }
    std::uint32_t identityGeneration() const { return generation_; }

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
};

}  // namespace bw::engine
