/*
 * Builds tween chains that shake a set of nodes by position and wobble single sprites by rotation.
 * startShaking gives each node its own random path of fading strength and ignores further calls
 * until its lock ends. The wobble has no lock: a new one replaces the one running on that sprite.
 * Both stop the node's earlier actions on the same field first, so two chains do not drive one
 * value.
 */
#include "town/map/widgets/table_shaking_animation.h"

#include "platform/engine/engine.h"
#include "screens/shared/table_sprite.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

void TableShakingAnimation::startShaking() {
    UTweenManager* manager = tween.get();
    if (isShakingActive || !manager) return;
    isShakingActive = true;
    for (const engine::Ref<UTweenable>& node : shakeNodes) shakeNode(node.get());
    engine::Ref<TableShakingAnimation> self = this;
    // The lock outlasts the shake: a chain has 14 moves of about 0.083 s, some 1.17 s in all,
    // against 1.5 s. Nodes are thus due back at rest before the next shake reads their positions;
    // a lock shorter than the chain would make them drift.
    manager->delayTime(kShakeLockTime, [self] {
        if (self) self->isShakingActive = false;
    });
}

void TableShakingAnimation::shakeNode(UTweenable* node) {
    if (!node) return;
    // Needs the manager to be present; startShaking has checked it before coming here.
    UTweenManager& manager = *tween;
    manager.stopAllActionsByField(node, UTweenAction::Field::Position);
    engine::Random& random = engine::Engine::current().random();
    const Vector2 rest = node->getPosition();
    TweenActionPtr chain = UTweenAction::MoveTo(ONE_SHAKE_TIME, rest);
    for (int i = 0; i < SHAKING_TIMES; ++i) {
        // The strength falls in a straight line: 15 for i = 0, 7.5 for i = 6 and 1.25 for i = 11.
        // Offsets are added to the rest point, not to the previous one, so they do not build up.
        const float amplitude =
            MAX_SHAKING_DIFFERENCE * (1.0f - static_cast<float>(i) / static_cast<float>(SHAKING_TIMES));
        const Vector2 offset{random.range(-amplitude, amplitude), random.range(-amplitude, amplitude)};
        chain->then(UTweenAction::MoveTo(ONE_SHAKE_TIME, {rest.x + offset.x, rest.y + offset.y}));
    }
    chain->then(UTweenAction::MoveTo(ONE_SHAKE_TIME, rest));
    manager.runAction(node, chain);
}

TweenActionPtr TableShakingAnimation::getShakeAction(float sideDuration, float backDuration,
                                                     const TableSprite& sprite) const {
    // Targets come from the sprite's original angle, not the current one, so interrupting a wobble
    // does not shift the next. For an original angle of 90 they are 83, 97 and 90; the second
    // swing covers 14 degrees in the same time as the first.
    const auto rest = static_cast<float>(sprite.originalRotation());
    TweenActionPtr chain = UTweenAction::RotateTo(sideDuration, rest - kWobbleDegrees);
    chain->then(UTweenAction::RotateTo(sideDuration, rest + kWobbleDegrees));
    chain->then(UTweenAction::RotateTo(backDuration, rest));
    return chain;
}

void TableShakingAnimation::showShakingAnimationOfSomeFruits(TableSprite& sprite, float sideDuration,
                                                             float backDuration, int times) {
    UTweenManager* manager = tween.get();
    UTweenable* node = sprite.node.get();
    if (!manager || !node) return;
    manager->stopAllActionsByField(node, UTweenAction::Field::Rotation);
    TweenActionPtr shake = getShakeAction(sideDuration, backDuration, sprite);
    manager->runAction(node, times < 1 ? UTweenAction::RepeatForever(shake) : UTweenAction::Repeat(shake, times));
}

}  // namespace bw
