#pragma once

#include <functional>

#include "platform/devices/plugins/scripted_ad_network.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace bw::devices {

// The ad's screen: a dimmed screen with the ad's picture (a tap on it visits the advertiser), a playing bar,
// Finish (enabled once the ad has played, for a rewarded video) and Close. It ends itself on either button.
class AdOverlay : public engine::Component {
public:
    // Above every scene, pop-up and loading overlay.
    static constexpr int kDepth = 200000;
    // How long the ad plays before Finish can be pressed.
    static constexpr double kVideoSeconds = 2.0;

    // A new overlay object at the top of the scene graph, kept across scene loads.
    static AdOverlay& create(bool rewarded, std::function<void(IAdScreen::Event)> onEvent);

    bool hasPlayed() const { return played_ >= 1.0f; }
    void tap();
    void finish();
    void close();
    // Takes the overlay away without an event.
    void dismiss();

    engine::Ref<ui::Button> adButton;
    engine::Ref<ui::Button> finishButton;
    engine::Ref<ui::Button> closeButton;

protected:
    void update() override;

private:
    void end(IAdScreen::Event event);

    std::function<void(IAdScreen::Event)> onEvent_;
    double elapsed_ = 0.0;
    float played_ = 0.0f;
    bool ended_ = false;
    engine::Ref<ui::Sprite> bar_;
    engine::Ref<ui::Label> status_;
};

}  // namespace bw::devices
