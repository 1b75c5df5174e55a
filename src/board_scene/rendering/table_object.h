#pragma once

#include "platform/engine/ref.h"
#include "screens/shared/table_sprite.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// What fly animations of coins and prizes create and move: a tween node and a board-style sprite.
struct TableObject {
    engine::Ref<UTweenable> node;
    engine::Ref<TableSprite> sprite;
};

}  // namespace bw
