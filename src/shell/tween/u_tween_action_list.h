#pragma once

#include "shell/tween/u_tween_action.h"

namespace bw {

// Builds a chain step by step: each added action (or chain) is linked behind the last one added.
class UTweenActionList {
public:
    void Add(TweenActionPtr action);
    TweenActionPtr Head() const { return head; }

    TweenActionPtr head;
    TweenActionPtr end;
};

}  // namespace bw
