/*
 * Settles one action in a single pass, ending in exactly one of two callbacks.
 */
#include "board_scene/scene/merge_info_payment.h"

namespace bw {

bool MergeInfoPayment::settle(bool canApply, std::int32_t amount, const std::function<bool(std::int32_t)>& charge,
                              const std::function<void()>& apply, const std::function<void()>& refresh) {
    // Short-circuiting skips the charge when canApply is false; an empty charge refuses a positive
    // amount.
    const bool paid = canApply && (amount <= 0 || (charge && charge(amount)));
    if (paid) {
        apply();
    } else {
        refresh();
    }
    return paid;
}

}  // namespace bw
