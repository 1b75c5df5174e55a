#pragma once

#include <functional>

#include "platform/device_ui/ad_overlay.h"
#include "platform/devices/plugins/scripted_ad_network.h"
#include "platform/engine/ref.h"

namespace bw::devices {

// The scripted ad plug-in's screen on the game's window: one AdOverlay while an ad plays.
class AdOverlayScreen final : public IAdScreen {
public:
    ~AdOverlayScreen() override { hide(); }

    void show(bool rewarded, std::function<void(Event)> onEvent) override;
    void hide() override;
    // The overlay of the ad playing; none when no ad plays.
    AdOverlay* overlay() const;

private:
    engine::Ref<AdOverlay> overlay_;
};

}  // namespace bw::devices
