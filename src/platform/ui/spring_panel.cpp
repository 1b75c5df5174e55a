/*
 * Runs an eased motion from begin to onDisable, with update feeding frame time to advance. Arrival
 * and interruption both leave through onDisable, where moving_ ensures a single notification per
 * motion.
 */
#include "platform/ui/spring_panel.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"

#include <cmath>

namespace bw::ui {

SpringPanel& SpringPanel::begin(engine::GameObject& panelObject, engine::Vector3 target, float strength) {
    SpringPanel* spring = panelObject.getComponent<SpringPanel>();
    if (!spring) spring = panelObject.addComponent<SpringPanel>();
    spring->target_ = target;
    spring->strength_ = strength;
    spring->moving_ = true;
    spring->setEnabled(true);
    return *spring;
}

void SpringPanel::update() {
    advance(engine::Engine::current().time().unscaledDeltaTime());
}

void SpringPanel::advance(float deltaSeconds) {
    engine::Transform& placement = transform();
    const engine::Vector3 before = placement.localPosition();
    // The exponential makes the motion independent of frame rate: at strength 13, a step of 1/60 s
    // covers about 19.5% of the way, and two half steps cover the same.
    const float share = 1.0f - std::exp(-strength_ * std::max(deltaSeconds, 0.0f));
    engine::Vector3 after = before + (target_ - before) * share;
    const engine::Vector3 left = target_ - after;
    const bool arrived = std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z) < kArrivalDistance;
    if (arrived) after = target_;
    placement.setLocalPosition(after);
    if (Panel* panel = getComponent<Panel>()) {
        const render::Vec2 offset = panel->clipOffset();
        // Uses the distance really moved, so the final snap is compensated too.
        panel->setClipOffset({offset.x - (after.x - before.x), offset.y - (after.y - before.y)});
    }
    if (arrived) setEnabled(false);
}

void SpringPanel::onDisable() {
    if (!moving_) return;
    // Cleared before notifying, so a listener may begin a new motion without its flag being wiped.
    moving_ = false;
    onFinished_.notify();
}

}  // namespace bw::ui
