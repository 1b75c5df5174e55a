#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace bw::devices {

// The rewarded video's overlay: a dimmed screen with a playing bar, Finish (enabled once the video has played)
// and Close. It ends itself on either button.
class FakeRewardedVideoOverlay : public engine::Component {
public:
    // Above every scene, pop-up and loading overlay.
    static constexpr int kDepth = 200000;

    // A new overlay object at the top of the scene graph, kept across scene loads.
    static FakeRewardedVideoOverlay& create(std::function<void(bool watched)> onEnd);

    bool hasPlayed() const { return played_ >= 1.0f; }
    void finish();
    void close();

    engine::Ref<ui::Button> finishButton;
    engine::Ref<ui::Button> closeButton;

protected:
    void update() override;

private:
    void end(bool watched);

    std::function<void(bool)> onEnd_;
    double elapsed_ = 0.0;
    float played_ = 0.0f;
    bool ended_ = false;
    engine::Ref<ui::Sprite> bar_;
    engine::Ref<ui::Label> status_;
};

}  // namespace bw::devices
