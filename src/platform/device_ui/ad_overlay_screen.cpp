/*
 * Keeps at most one ad overlay up: showing dismisses the one before, and an overlay whose object
 * already awaits destruction counts as none, so hide does not dismiss it again.
 */
#include "platform/device_ui/ad_overlay_screen.h"

#include <utility>

#include "platform/engine/game_object.h"

namespace bw::devices {

void AdOverlayScreen::show(bool rewarded, std::function<void(Event)> onEvent) {
    hide();
    overlay_ = &AdOverlay::create(rewarded, std::move(onEvent));
}

void AdOverlayScreen::hide() {
    if (AdOverlay* shown = overlay()) shown->dismiss();
    overlay_ = nullptr;
}

AdOverlay* AdOverlayScreen::overlay() const {
    AdOverlay* shown = overlay_.get();
    return shown && !shown->gameObject().isDestroyRequested() ? shown : nullptr;
}

}  // namespace bw::devices
