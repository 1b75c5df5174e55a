#pragma once

#include <cstdint>
#include <functional>

namespace bw {

// The settling of a paid panel action: the charge and the effect happen in one step, and only when the effect
// can still apply; a refused charge applies nothing. Whatever is not applied ends in a refresh of the panel.
namespace MergeInfoPayment {
// True when the effect was applied. Nothing is charged for an amount of 0.
bool settle(bool canApply, std::int32_t amount, const std::function<bool(std::int32_t)>& charge,
            const std::function<void()>& apply, const std::function<void()>& refresh);
}  // namespace MergeInfoPayment

}  // namespace bw
