/*
 * Plays the feedback of one map object and plugs it into that object's click delegate. start()
 * finds the IsoTransform on the same game object, keeps it and gives it a delegate that ends in
 * onClick(). From there the bounce, sound, particles and reaction category run in turn, each
 * skipped on its own when its data is absent. The bounce animates the IsoTransform's tween node,
 * so it does nothing until start() has run.
 */
#include "town/map/click_actions/click_action.h"

#include "platform/audio/audio_clip.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_sound.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "town/map/buildings/building_base.h"
#include "town/map/data/ser_object.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"
#include "town/map/map_config.h"

namespace bw {
namespace {

// Tags every step of a chain, so that stopping by tag also stops the steps after the first.
TweenActionPtr tagged(TweenActionPtr chain) {
    for (TweenActionPtr step = chain; step; step = step->_nextAction) step->tag = ClickAction::DefaultActionTag;
    return chain;
}

}  // namespace

void ClickAction::start() {
    IsoTransform* iso = gameObject().getComponent<IsoTransform>();
    if (!iso) {
        engine::Log::error("ISO transform missing at " + gameObject().name());
        return;
    }
    myIso_ = iso;
    // The delegate is stored in the IsoTransform, so it tests this reference on each click and
    // answers false once it is empty.
    engine::Ref<ClickAction> self = this;
    iso->signalOnClick = [self] { return self ? self->onClick() : false; };
    // The delegate is already set here, so an object without a collider is logged but stays wired.
    if (iso->colliderType == IsoTransform::ColliderType::NoCollider)
        engine::Log::error("Has Collider is false at " + gameObject().name());
}

bool ClickAction::onClick() {
    // Without a myObj the click still gets its bounce, sound and particles; only the handler is
    // skipped.
    if (myObj && (myObj->is_black || myObj->isHiding)) return false;
    if (defaultAnimationAction) performDefaultAnimation();
    playSound();
    startParticles();
    if (customAnimationAction != ClickActionCategory::None && clickHandler && myObj)
        clickHandler(*myObj, customAnimationAction);
    BuildingBase* attached = building.get();
    return attached && attached->onClick();
}

void ClickAction::performDefaultAnimation() {
    IsoTransform* iso = myIso_.get();
    UTweenManager* manager = tweens.get();
    if (!iso || !manager) return;
    UTweenable* node = &iso->tweenNode();
    // A quick second click must first end the running bounce, or two chains would set the same
    // scale and position. The tag also catches steps that are still waiting.
    manager->stopAllActionsByField(node, UTweenAction::Field::Scale);
    manager->stopAllActionsByField(node, UTweenAction::Field::Position);
    manager->stopAllActionsByTag(node, DefaultActionTag);

    manager->runAction(node,
                       tagged(UTweenAction::ScaleTo(kBounceTime, Vector2{1.0f, 0.85f})
                                  ->then(UTweenAction::ScaleTo(kBounceTime, Vector2{1.0f, 1.0f}))),
                       DefaultActionTag);
    // The rest point comes from the iso position, not from the node's present place, so clicks in
    // mid-bounce cannot make the object sink step by step. A sprite 2 units high dips about 0.13
    // and returns, 0.15 s each way, in step with the squash; without a sprite only the squash
    // shows.
    const engine::Vector3 screen = Isometric::IsoToScreen(iso->Position());
    const render::SpriteRenderer* sprite = iso->sprite.get();
    const float height = sprite ? sprite->size.y : 0.0f;
    const Vector2 rest{screen.x, screen.y};
    const Vector2 low{screen.x, screen.y - height * kBounceDrop};
    manager->runAction(node,
                       tagged(UTweenAction::MoveTo(kBounceTime, low)->then(UTweenAction::MoveTo(kBounceTime, rest))),
                       DefaultActionTag);
}

void ClickAction::playSound() const {
    const MapConfig* config = MapConfig::Instance();
    if (!config || !clickSound) return;
    const std::string clip = config->clickSounds.getValue(clickSound);
    if (!clip.empty()) ui::UiSound::play(audio::clipNamed(clip));
}

void ClickAction::startParticles() {
    const MapConfig* config = MapConfig::Instance();
    if (!config || !clickParticleSystem) return;
    const std::string effect = config->particleSystems.getValue(clickParticleSystem);
    if (effect.empty()) return;
    std::optional<engine::TemplateInstance> made =
        engine::Engine::current().templates().instantiate(effect, &gameObject());
    if (!made || !made->root) return;
    made->root->transform().setLocalPosition({0.0f, 0.0f, -0.5f});
    render::ParticleBurst* burst = made->root->getComponent<render::ParticleBurst>();
    if (burst) {
        burst->destroyWhenDone = true;
    } else {
        // Only the burst removes the new instance when it is done, so one without a burst is
        // destroyed at once instead of staying on the map.
        engine::destroy(made->root);
    }
}

}  // namespace bw
