#include "shell/tween/u_tween_action.h"

#include "core/utils/quadratic_bezier_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "shell/tween/iu_custom_action.h"
#include "shell/tween/u_tweenable.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace bw {

std::string UTweenAction::fieldName(Field field) {
    switch (field) {
        case Field::None:
            return "None";
        case Field::AlphaSprite:
            return "AlphaSprite";
        case Field::ColorSprite:
            return "ColorSprite";
        case Field::ColorUI2DSprite:
            return "ColorUI2DSprite";
        case Field::AlphaWidget:
            return "AlphaWidget";
        case Field::Position:
            return "Position";
        case Field::Rotation:
            return "Rotation";
        case Field::Scale:
            return "Scale";
        case Field::ProgressValue:
            return "ProgressValue";
    }
    return std::to_string(static_cast<int>(field));
}

TweenActionPtr UTweenAction::createAction(float duration) {
    if (std::isnan(duration)) {
        engine::Log::exception("UTweenable: NaN time passed");
        duration = 0.0f;
    }
    auto action = std::make_shared<UTweenAction>();
    action->_duration = duration;
    action->_timeLeft = duration;
    return action;
}

TweenActionPtr UTweenAction::createImmediateAction() {
    auto action = createAction(0.0f);
    action->_immediate = true;
    return action;
}

TweenActionPtr UTweenAction::createFieldAction(float duration, Field field, Vector2 end) {
    auto action = createAction(duration);
    action->_field = field;
    action->_field_vector = true;
    action->_tween = true;
    action->_end_value_vector = end;
    return action;
}

TweenActionPtr UTweenAction::createFieldAction(float duration, Field field, float end) {
    auto action = createAction(duration);
    action->_field = field;
    action->_tween = true;
    action->_end_value_float = end;
    return action;
}

TweenActionPtr UTweenAction::createCustomAction(float duration, std::shared_ptr<IUCustomAction<>> customAction) {
    auto action = createAction(duration);
    action->_field = customAction ? customAction->field() : Field::None;
    action->_tween = true;
    action->_customAction = std::move(customAction);
    return action;
}

TweenActionPtr UTweenAction::DelayTime(float delay) {
    return createAction(delay);
}

TweenActionPtr UTweenAction::CallFunc(CallbackVoid callback) {
    auto action = createImmediateAction();
    action->_callback = std::move(callback);
    return action;
}

TweenActionPtr UTweenAction::RemoveFromParent() {
    auto action = createImmediateAction();
    action->_callback = [weak = std::weak_ptr<UTweenAction>(action)] {
        const TweenActionPtr self = weak.lock();
        if (!self) return;
        if (UTweenable* node = self->_node.get()) engine::destroy(&node->gameObject());
    };
    return action;
}

TweenActionPtr UTweenAction::MoveTo(float duration, Vector2 point) {
    return createFieldAction(duration, Field::Position, point);
}

TweenActionPtr UTweenAction::MoveBy(float duration, Vector2 point) {
    auto action = createFieldAction(duration, Field::Position, point);
    action->_relative = true;
    return action;
}

TweenActionPtr UTweenAction::MoveToBezier(float duration, Vector2 maxPoint, Vector2 endPoint) {
    auto action = createFieldAction(duration, Field::Position, endPoint);
    action->customVectorModifier = [curve = std::make_shared<QuadraticBezierCurve>(maxPoint)](
                                       Vector2 start, Vector2 end, float progress) {
        return curve->getNextPoint(start, end, progress);
    };
    return action;
}

TweenActionPtr UTweenAction::ScaleTo(float duration, float scale) {
    return createFieldAction(duration, Field::Scale, Vector2{scale, scale});
}

TweenActionPtr UTweenAction::ScaleTo(float duration, Vector2 scale) {
    return createFieldAction(duration, Field::Scale, scale);
}

TweenActionPtr UTweenAction::FadeToSprite(float duration, float opacity) {
    return createFieldAction(duration, Field::AlphaSprite, opacity);
}

TweenActionPtr UTweenAction::ColorToSprite(float duration, float color) {
    return createFieldAction(duration, Field::ColorSprite, color);
}

TweenActionPtr UTweenAction::ColorToUI2DSprite(float duration, float color) {
    return createFieldAction(duration, Field::ColorUI2DSprite, color);
}

TweenActionPtr UTweenAction::FadeToWidget(float duration, float opacity) {
    return createFieldAction(duration, Field::AlphaWidget, opacity);
}

TweenActionPtr UTweenAction::RotateTo(float duration, float rotation) {
    return createFieldAction(duration, Field::Rotation, rotation);
}

TweenActionPtr UTweenAction::RotateBy(float duration, float rotation) {
    auto action = createFieldAction(duration, Field::Rotation, rotation);
    action->_relative = true;
    return action;
}

TweenActionPtr UTweenAction::ProgressTo(float duration, float value) {
    return createFieldAction(duration, Field::ProgressValue, value);
}

TweenActionPtr UTweenAction::then(TweenActionPtr action) {
    TweenActionPtr head = shared_from_this();
    if (!action) return head;
    for (const UTweenAction* step = action.get(); step; step = step->_nextAction.get()) {
        if (step == this) throw std::logic_error("A tween chain cannot be linked behind itself.");
    }
    UTweenAction* last = this;
    while (last->_nextAction) {
        if (last->_nextAction == action) throw std::logic_error("A tween chain cannot be linked behind itself.");
        last = last->_nextAction.get();
    }
    last->_nextAction = std::move(action);
    return head;
}

TweenActionPtr UTweenAction::Repeat(TweenActionPtr action, int times) {
    actionAddRepeat(action, times, false);
    return action;
}

TweenActionPtr UTweenAction::RepeatForever(TweenActionPtr action) {
    actionAddRepeat(action, 0, true);
    return action;
}

void UTweenAction::actionAddRepeat(const TweenActionPtr& action, int times, bool forever) {
    if (!action) return;
    const TweenActionPtr last = getLastAction(action);
    last->_repeatNext = action;
    last->_repeatTimes = times;
    last->_repeateForever = forever;
}

TweenActionPtr UTweenAction::getLastAction(TweenActionPtr action) {
    while (action && action->_nextAction) action = action->_nextAction;
    return action;
}

TweenActionPtr UTweenAction::Ease(EasingCurve curve, TweenActionPtr action) {
    if (action) action->_ease = std::move(curve);
    return action;
}

float UTweenAction::scaleBy(float start, float end, float percents) {
    return start + (end - start) * percents;
}

Vector2 UTweenAction::scaleBy(Vector2 start, Vector2 end, float percents) {
    return {scaleBy(start.x, end.x, percents), scaleBy(start.y, end.y, percents)};
}

engine::Vector3 UTweenAction::scaleBy(engine::Vector3 start, engine::Vector3 end, float percents) {
    return {scaleBy(start.x, end.x, percents), scaleBy(start.y, end.y, percents), scaleBy(start.z, end.z, percents)};
}

void UTweenAction::tweenAction() {
    float progress = _duration > 0.0f ? 1.0f - std::max(_timeLeft, 0.0f) / _duration : 1.0f;
    if (_ease) progress = _ease->evaluate(progress);
    tweenActionSet(progress);
}

void UTweenAction::tweenActionSet(float percents) {
    if (_customAction) {
        _customAction->apply(percents);
        return;
    }
    if (_field == Field::None) return;
    UTweenable* node = _node.get();
    if (!node) return;
    if (_field_vector) {
        if (!_vector_setter) return;
        const Vector2 value = customVectorModifier
                                  ? customVectorModifier(_start_value_vector, _end_value_vector, percents)
                                  : scaleBy(_start_value_vector, _end_value_vector, percents);
        (node->*_vector_setter)(value);
    } else if (_float_setter) {
        (node->*_float_setter)(scaleBy(_start_value_float, _end_value_float, percents));
    }
}

void UTweenAction::notifyChainAbandoned() const {
    for (const UTweenAction* step = this; step; step = step->_nextAction.get()) {
        if (step->onChainAbandoned) step->onChainAbandoned();
    }
}

}  // namespace bw
