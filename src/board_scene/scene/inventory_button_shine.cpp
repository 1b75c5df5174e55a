/*
 * Swells a node and brings it back to normal size a given number of times. Both public entry
 * points ignore the colour and share one routine, which needs the tween manager and the node to be
 * set.
 */
#include "board_scene/scene/inventory_button_shine.h"

#include <algorithm>

namespace bw {

void InventoryButtonShine::playOutOfStorageShine(ShineColor /*color*/, std::int32_t times, float extraScale,
                                                 float speedModifier) {
    shine(times, extraScale, speedModifier);
}

void InventoryButtonShine::playPutInStorageShine(ShineColor /*color*/, std::int32_t times, float extraScale,
                                                 float speedModifier) {
    shine(times, extraScale, speedModifier);
}

void InventoryButtonShine::shine(std::int32_t times, float extraScale, float speedModifier) {
    if (!tween || !node || times <= 0) return;
    // The 0.01 floor keeps a zero or negative modifier from breaking the division; a modifier of 2
    // gives 0.125 s each way.
    const float seconds = kShineSeconds / std::max(speedModifier, 0.01f);
    // Ends a scale tween still running on the node, so two shines never drive the scale at once.
    tween->stopAllActionsByField(node.get(), UTweenAction::Field::Scale);
    tween->runAction(node.get(), UTweenAction::Repeat(UTweenAction::ScaleTo(seconds, 1.0f + std::max(extraScale, 0.1f))
                                                          ->then(UTweenAction::ScaleTo(seconds, 1.0f)),
                                                      times));
}

}  // namespace bw
