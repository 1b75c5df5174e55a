#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// One flying piece of a consumable flight.
class IConsumablePrizeFlyingPiece {
public:
    virtual ~IConsumablePrizeFlyingPiece() = default;
    virtual void onAnimationStarted() = 0;
    virtual void onAnimationFinished() = 0;
    virtual engine::Transform& transform() const = 0;
    virtual engine::GameObject& sceneObject() const = 0;
    virtual UTweenable* tweenNode() = 0;
};

// A balance counter that flights freeze and move.
class IConsumableAutoUpdate {
public:
    virtual ~IConsumableAutoUpdate() = default;
    virtual void enableAnimationMode() = 0;
    virtual void disableAnimationMode() = 0;
    virtual void subtractCount(std::int32_t amount) = 0;
    virtual void addCount(std::int32_t amount) = 0;
    virtual IConsumablePrizeFlyingPiece* createPrizePiece() = 0;
};

// The base of every balance counter that flights drive: it shows the real balance it reads, except while flights
// run (animationModeRequests > 0), when only subtractCount and addCount move the number shown.
class ConsumableAutoUpdate : public engine::Component, public IConsumableAutoUpdate {
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseUpSeconds = 0.1f;
    static constexpr float kPulseDownSeconds = 0.15f;

    // The template of one flying piece, or none.
    virtual std::optional<std::string> flyingPrizeTemplate() const = 0;
    // When no flight freezes the counter and the real count differs from the one shown: shows it (when 0 or more).
    virtual void refresh();
    void enableAnimationMode() override;
    void disableAnimationMode() override;
    virtual std::int32_t getCurrentCount() const = 0;
    virtual void updateDisplay(std::int32_t newCount) = 0;

    void updateCount(std::int32_t count);
    // Moves the number shown only under exactly one freeze; draws it in every case, even below 0.
    void subtractCount(std::int32_t count) override;
    // Moves the number shown, draws it and pulses.
    void addCount(std::int32_t count) override;
    void showPulseAnimation();
    // A new piece under the counter's parent object, or none (logged when the template is missing).
    IConsumablePrizeFlyingPiece* createPrizePiece() override;

    std::int32_t displayedCount() const { return displayedCount_; }
    void setDisplayedCount(std::int32_t count) { displayedCount_ = count; }
    std::int32_t animationModeRequests() const { return animationModeRequests_; }
    void setTweenNode(UTweenable* node) { tweenNode_ = engine::Ref<UTweenable>(node); }
    void setTween(UTweenManager* tween) { tween_ = engine::Ref<UTweenManager>(tween); }

protected:
    void start() override { refresh(); }

private:
    engine::Ref<UTweenable> tweenNode_;
    engine::Ref<UTweenManager> tween_;
    std::int32_t animationModeRequests_ = 0;
    std::int32_t displayedCount_ = -1;
};

// A flying piece made from a template; it may loop a clip while it flies.
class ConsumablePrizeFlyingPiece : public engine::Component, public IConsumablePrizeFlyingPiece {
public:
    void onAnimationStarted() override {}
    void onAnimationFinished() override {}
    engine::Transform& transform() const override { return engine::Component::transform(); }
    engine::GameObject& sceneObject() const override { return gameObject(); }
    UTweenable* tweenNode() override;

private:
    engine::Ref<UTweenable> tweenNode_;
};

}  // namespace bw
