#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"
#include "shell/tween/iu_custom_action.h"
#include "shell/tween/type_name.h"
#include "shell/tween/u_tweenable.h"

#include <fmt/format.h>

#include <memory>

namespace bw {

// The base of a custom action class TParent (constructible without arguments) animating values of type TValue:
// the class's own field number, the value read when the action starts and the target value.
template <typename TParent, typename TValue>
class UCustomActionBase : public IUCustomAction<TValue> {
public:
    // Drawn once, when the class is first used.
    static UTweenAction::Field actionField() {
        static const UTweenAction::Field field = UCustomField::generateField();
        return field;
    }

    TValue targetValue() const override { return targetValue_; }
    void setTargetValue(TValue value) override { targetValue_ = std::move(value); }

    TweenActionPtr createAction(float duration, TValue actionTargetValue) const override {
        auto made = std::make_shared<TParent>();
        made->setTargetValue(std::move(actionTargetValue));
        return UTweenAction::createCustomAction(duration, std::move(made));
    }

    void apply(float progress) override { this->setValue(interpolate(initialValue_, targetValue_, progress)); }
    void onStart() override { initialValue_ = this->getValue(); }
    UTweenAction::Field field() const override { return actionField(); }

protected:
    virtual TValue interpolate(const TValue& a, const TValue& b, float percents) const = 0;

    TValue initialValue_{};

private:
    TValue targetValue_{};
};

// A custom action that reads and writes a component of type TComponent on its node's scene object. Without that
// component the error is logged when the action starts and the action reads the default value and writes
// nothing.
template <typename TParent, typename TValue, typename TComponent>
class UCustomActionComponent : public UCustomActionBase<TParent, TValue> {
public:
    void setNode(UTweenable& node) override {
        component_ = node.getComponent<TComponent>();
        hasComponent_ = component_.get() != nullptr;
        if (!hasComponent_) {
            engine::Log::error(
                fmt::format("Component {0} is missing on {1}", typeName<TComponent>(), node.gameObject().name()));
        }
    }

    TValue getValue() override { return hasComponent_ && component_ ? readValue() : TValue{}; }
    void setValue(TValue value) override {
        if (hasComponent_ && component_) writeValue(std::move(value));
    }

protected:
    virtual TValue readValue() = 0;
    virtual void writeValue(TValue value) = 0;

    bool hasComponent_ = false;
    engine::Ref<TComponent> component_;
};

}  // namespace bw
