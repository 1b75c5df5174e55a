/*
 * Scans ahead from the first action of a run to find its end, then lets that action apply the
 * whole run.
 */
#include "record/pending/action_runs.h"

#include <typeinfo>

namespace bw {

void applyInRuns(Player& player, std::span<const PendingActionPtr> actions) {
    std::size_t begin = 0;
    while (begin < actions.size()) {
        const PendingAction& first = *actions[begin];
        std::size_t end = begin + 1;
        while (end < actions.size()) {
            const PendingAction& next = *actions[end];
            // Compares exact dynamic types. Types A, A, B, A give the runs [0,2), [2,3) and [3,4);
            // the last A stays separate to keep the order.
            if (typeid(next) != typeid(first)) break;
            ++end;
        }
        first.updatePlayerInRun(player, actions.subspan(begin, end - begin));
        begin = end;
    }
}

}  // namespace bw
