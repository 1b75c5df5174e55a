#include "screens/economy/currency_views/experience_fly_animation.h"

#include <cmath>

#include "core/time/numbers_format.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "screens/economy/currency_views/crystals_labels.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

namespace {

engine::Routine callAfter(float seconds, CallbackVoid callback) {
    co_await engine::WaitSeconds{seconds};
    callback();
}

}  // namespace

void ExperienceLabel::setExperience(std::int32_t count) {
    if (ui::Label* text = label.get()) text->setText(prefix + NumbersFormat::formatLongNumber(count));
}

engine::GameObject* ExperienceFlyAnimation::makeLabel(const std::string& templateName) {
    engine::GameObject* target = experienceFlyTo.get();
    engine::Transform* parent = target != nullptr ? target->transform().parent() : nullptr;
    if (parent == nullptr) {
        engine::Log::error("[ExperienceFlyAnimation] no place to fly to");
        return nullptr;
    }
    const auto made = engine::Engine::current().templates().instantiate(templateName, &parent->gameObject());
    return made ? made->root : nullptr;
}

void ExperienceFlyAnimation::fly(const engine::Transform& parentTransform, std::int32_t experience,
                                 std::int32_t crystals, CallbackVoid callback) {
    float duration = 0.0f;
    float delay = 0.0f;
    if (experience > 0) {
        if (engine::GameObject* made = makeLabel(experienceLabelTemplate)) {
            if (auto* label = made->getComponent<ExperienceLabel>()) label->setExperience(experience);
            duration = flyLabel(*made, parentTransform, *experienceFlyTo, 0.0f);
        }
        delay = kCrystalsDelaySeconds;
    }
    if (crystals > 0) {
        engine::GameObject* target = crystalsFlyTo ? crystalsFlyTo.get() : experienceFlyTo.get();
        if (engine::GameObject* made = target != nullptr ? makeLabel(crystalsLabelTemplate) : nullptr) {
            if (auto* label = made->getComponent<CrystalsFlyingLabel>()) label->setCrystals(crystals);
            duration = flyLabel(*made, parentTransform, *target, delay);
        }
    }
    if (callback) startRoutine(callAfter(delay + duration, std::move(callback)));
}

float ExperienceFlyAnimation::flyLabel(engine::GameObject& label, const engine::Transform& from,
                                       engine::GameObject& target, float startDelay) {
    UTweenManager* tweens = tween.get();
    engine::Transform* parent = label.transform().parent();
    if (tweens == nullptr || parent == nullptr) {
        engine::destroy(&label);
        return 0.0f;
    }
    const engine::Vector3 start = parent->inverseTransformPoint(from.position());
    const engine::Vector3 end = parent->inverseTransformPoint(target.transform().position());
    label.transform().setLocalPosition(start);
    auto* node = label.getComponent<UTweenable>();
    if (node == nullptr) node = label.addComponent<UTweenable>();
    node->setScale({0.0f, 0.0f});
    const float distance = std::hypot(end.x - start.x, end.y - start.y);
    const float moveSeconds = distance / kFlySpeed;
    TweenActionPtr appear = UTweenAction::DelayTime(startDelay);
    appear->then(UTweenAction::ScaleTo(kAppearSeconds, 1.0f));
    tweens->runAction(node, appear);
    TweenActionPtr move = UTweenAction::DelayTime(startDelay + kAppearSeconds);
    move->then(UTweenAction::MoveTo(moveSeconds, {end.x, end.y}))->then(UTweenAction::RemoveFromParent());
    tweens->runAction(node, move);
    return moveSeconds + kAppearSeconds;
}

}  // namespace bw
