#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

class GGButton;

namespace ui {
class Panel;
}

// A tap-to-skip panel: hidden from the start; shown over the scene, a tap raises signalOnSkipClick and hides it.
class SkipPanel : public engine::Component {
public:
    engine::Ref<ui::Panel> skipPanel;
    engine::Ref<GGButton> tapToSkipButton;
    SignalVoid signalOnSkipClick;

    void showSkipPanel();
    void hide();

protected:
    void awake() override;
};

}  // namespace bw
