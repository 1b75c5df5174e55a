#include "platform/engine/object.h"

namespace bw::engine {
namespace detail {

// The identity table, process-wide so that a handle that outlives its engine reads as empty; Ref<T> reads it
// inline.
std::vector<std::uint32_t> objectGenerations;

}  // namespace detail

namespace {

// The identity table's slots free for reuse.
std::vector<std::uint32_t> freeSlots;

}  // namespace

Object::Object() {
    auto& generations = detail::objectGenerations;
    if (freeSlots.empty()) {
        slot_ = static_cast<std::uint32_t>(generations.size());
        generations.push_back(1);
    } else {
        slot_ = freeSlots.back();
        freeSlots.pop_back();
    }
    generation_ = generations[slot_];
}

Object::~Object() {
    auto& generation = detail::objectGenerations[slot_];
    ++generation;
    if (generation == 0) generation = 1;  // 0 marks an empty handle
    freeSlots.push_back(slot_);
}

}  // namespace bw::engine
