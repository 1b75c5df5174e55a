#include "shell/fly/top_panel_consumable_auto_update.h"

namespace bw {

void TopPanelConsumableAutoUpdate::enableAnimationMode() {
    ConsumableAutoUpdate::enableAnimationMode();
    if (topPanel != nullptr) topPanel->addRaiseRequest();
}

void TopPanelConsumableAutoUpdate::disableAnimationMode() {
    // A release without a freeze would leave the counter frozen through the next flight.
    if (animationModeRequests() <= 0) return;
    ConsumableAutoUpdate::disableAnimationMode();
    if (topPanel != nullptr) topPanel->removeRaiseRequest();
}

}  // namespace bw
