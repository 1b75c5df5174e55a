/*
 * Passes each entry of objectToDestroy to engine::destroy while the component awakes.
 */
#include "shell/ui_kit/destroy_on_create.h"

#include "platform/engine/game_object.h"

namespace bw {

void DestroyOnCreate::awake() {
    for (const engine::Ref<engine::GameObject>& object : objectToDestroy) engine::destroy(object.get());
}

}  // namespace bw
