/*
 * The first step becomes head; later ones are linked through end->then, and end moves on.
 */
#include "shell/tween/u_tween_action_list.h"

namespace bw {

void UTweenActionList::Add(TweenActionPtr action) {
    if (!head) {
        head = action;
    } else {
        end->then(action);
    }
    end = std::move(action);
}

}  // namespace bw
