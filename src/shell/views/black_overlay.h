#pragma once

#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_anchors.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// The dimming layer behind pop-ups: fades in to targetAlpha when shown and out to 0 when hidden (staying
// active); a click on it (its toolkit button) raises signalOnClick only while it is shown. A widget overlay
// covers the screen and reaches kScreenOutset units beyond each edge.
class BlackOverlay : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kScreenOutset = 5.0f;

    // Places the edge when it is tied to a target.
    static void setAnchor(ui::AnchorPoint& anchor, float relative, float value);

    void show();
    void hide();
    void onClick();
    bool isShown() const { return isShown_; }

    bool shownOnCreate = false;
    SignalVoid signalOnClick;
    // Found or added on this object when the template does not set them.
    engine::Ref<UTweenable> node;
    engine::Ref<UTweenManager> tween;
    float targetAlpha = 0.6f;
    // The anchors of the widget on this object; none without a widget.
    engine::Ref<ui::WidgetAnchors> myRect;

protected:
    void awake() override;

private:
    void fadeTo(float alpha);

    bool isShown_ = false;
};

}  // namespace bw
