/*
 * Fades a task row in on arrival, and out before destroying it.
 */
#include "town/task_popup/task_one_row.h"

#include "platform/engine/game_object.h"
#include "shell/tween/panel_fade.h"

namespace bw {

void TaskOneRow::arriveAnimation() {
    PanelFade* fade = node.get();
    if (!fade) return;
    fade->fadeTo(0.0f, 0.0f);
    fade->fadeTo(1.0f, kArriveSeconds);
}

void TaskOneRow::removeTask() {
    if (!node) return;
    node->fadeTo(node->alpha(), 0.0f);
    startRoutine(removeRoutine(engine::Ref<TaskOneRow>(this)));
}

// Holds the row by Ref and checks it after each wait, since the row may vanish meanwhile. It is
// destroyed about 0.3 + 0.5 = 0.8 seconds after the start.
engine::Routine TaskOneRow::removeRoutine(engine::Ref<TaskOneRow> row) {
    co_await engine::WaitSeconds{kRemoveDelaySeconds};
    if (!row || !row->node) co_return;
    row->node->fadeTo(0.0f, kRemoveFadeSeconds);
    co_await engine::WaitSeconds{kRemoveFadeSeconds};
    if (!row) co_return;
    row->gameObject().setActive(false);
    engine::destroy(&row->gameObject());
}

}  // namespace bw
