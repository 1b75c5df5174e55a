#include "shell/tween/panel_fade.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"

namespace bw {

ui::Panel* PanelFade::panel() const {
    return gameObject().getComponent<ui::Panel>();
}

float PanelFade::alpha() const {
    const ui::Panel* target = panel();
    return target ? target->alpha() : 1.0f;
}

void PanelFade::fadeTo(float alpha, float seconds) {
    ui::Panel* target = panel();
    if (!target) return;
    from_ = target->alpha();
    target_ = alpha;
    duration_ = seconds;
    elapsed_ = 0.0f;
    fading_ = seconds > 0.0f;
    if (!fading_) target->setAlpha(alpha);
}

void PanelFade::update() {
    if (!fading_) return;
    ui::Panel* target = panel();
    if (!target) {
        fading_ = false;
        return;
    }
    elapsed_ += engine::Engine::current().time().deltaTime();
    const float progress = std::min(1.0f, elapsed_ / duration_);
    target->setAlpha(from_ + (target_ - from_) * progress);
    if (progress >= 1.0f) fading_ = false;
}

}  // namespace bw
