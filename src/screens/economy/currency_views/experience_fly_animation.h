#pragma once

#include <cstdint>
#include <string>

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/ui/label.h"
#include "shell/tween/u_tween_manager.h"

namespace bw {

// A "+n" of experience.
class ExperienceLabel : public engine::Component {
public:
    engine::Ref<ui::Label> label;
    std::string prefix = "+";

    void setExperience(std::int32_t count);
};

// Labels of experience and crystals that pop up over a place and fly to their counters.
class ExperienceFlyAnimation : public engine::Component {
public:
    static constexpr float kAppearSeconds = 0.2f;
    static constexpr float kCrystalsDelaySeconds = 0.3f;
    // Local units a label covers in a second.
    static constexpr float kFlySpeed = 900.0f;

    // Templates with an ExperienceLabel and a CrystalsFlyingLabel.
    std::string experienceLabelTemplate;
    std::string crystalsLabelTemplate;
    engine::Ref<UTweenManager> tween;
    engine::Ref<engine::GameObject> experienceFlyTo;
    // The experience target when not set.
    engine::Ref<engine::GameObject> crystalsFlyTo;

    // The crystals start 0.3 s after the experience; the callback runs when the last label has landed.
    void fly(const engine::Transform& parentTransform, std::int32_t experience, std::int32_t crystals,
             CallbackVoid callback);

private:
    // The flight's duration, or 0 when nothing flies.
    float flyLabel(engine::GameObject& label, const engine::Transform& from, engine::GameObject& target,
                   float startDelay);
    engine::GameObject* makeLabel(const std::string& templateName);
};

}  // namespace bw
