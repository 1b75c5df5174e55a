#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/panel.h"
#include "shell/tween/u_tween_manager.h"

#include <functional>
#include <string>
#include <string_view>

namespace bw {

// Shows one short message at a time that rises and fades out above every scene and pop-up. A toast asked for
// while another is on screen or waiting is dropped.
class ToastViewer : public engine::Component {
public:
    static constexpr float MOVE_TOAST = 300.0f;
    static constexpr float MIN_TIME_BETWEEN_TOASTS = 0.5f;
    static constexpr float TOAST_DURATION = 1.0f;
    static constexpr int MAX_TOAST_COUNT = 1;
    static constexpr float kVisibleSeconds = 0.8f;
    static constexpr float kFadeSeconds = 0.2f;

    // The drawing depth above every scene and pop-up; the scenes set it (0 until then).
    static void setTopMostDepth(std::function<int()> depth);

    void showToast(std::string_view text);
    void startToastAnimation(const std::string& text);

    int toastsCount() const { return toastsCount_; }

    engine::Ref<UTweenManager> tween;
    // The object template of one toast: a widget carrying a CandyLabel.
    std::string templateToastLabel;
    engine::Ref<ui::Panel> panel;
    engine::Ref<engine::GameObject> toastStartPoint;

private:
    UTweenManager& ensureTween();

    int toastsCount_ = 0;
    float lastToastEndTime_ = 0.0f;
};

}  // namespace bw
