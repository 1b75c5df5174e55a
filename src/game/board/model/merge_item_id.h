#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace bw {

struct MergeItemId {
    std::string groupId;
    std::int32_t level = 0;

    // Group id, a colon and the level.
    std::string serializeId() const;
    // (hash of the group id * 397) xor level; the level alone without a group id.
    std::size_t hashCode() const;

    bool operator==(const MergeItemId&) const = default;
};

}  // namespace bw

template <>
struct std::hash<bw::MergeItemId> {
    std::size_t operator()(const bw::MergeItemId& id) const noexcept { return id.hashCode(); }
};
