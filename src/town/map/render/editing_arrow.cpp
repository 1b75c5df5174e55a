/*
 * Advances two values from 0 to 1 by frame time and pushes them to whichever widgets are set.
 */
#include "town/map/render/editing_arrow.h"

#include "platform/engine/engine.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

#include <algorithm>

namespace bw {

void EditingArrow::start() {
    progress_ = 0.0f;
    alpha_ = 0.0f;
    apply();
}

void EditingArrow::update() {
    const float dt = engine::Engine::current().time().deltaTime();
    progress_ = std::min(1.0f, progress_ + dt / duration);
    // With the default duration of 0.5 s the fade ends after 0.4 s, while the bar needs the full
    // 0.5 s.
    alpha_ = std::min(1.0f, alpha_ + dt / (duration * 0.8f));
    apply();
}

void EditingArrow::apply() {
    if (progress) progress->setValue(progress_);
    if (background) background->setAlpha(alpha_);
    if (hover) hover->setAlpha(alpha_);
}

}  // namespace bw
