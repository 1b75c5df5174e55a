/*
 * Connects tween steps to the properties of a scene object. On attaching, a step gets its node,
 * its full time and, for a plain field, the getter and setter chosen by floatAccessors or
 * vectorAccessors, together with the start value read through them. Custom actions take the node
 * and read their own start instead. The manager relies on actions_ to find the steps to stop, so
 * attaching and detaching must stay paired. Component lookups are cached, and the property methods
 * do without a missing component.
 */
#include "shell/tween/u_tweenable.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_anchors.h"
#include "shell/tween/iu_custom_action.h"
#include "shell/tween/u_tween_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw {

namespace {

using Field = UTweenAction::Field;

// Both pointers stay null for a field that is not a float property, and the attach code relies on
// that.
struct FloatAccessors {
    TweenGetFloat get = nullptr;
    TweenSetFloat set = nullptr;
};

struct VectorAccessors {
    TweenGetVector get = nullptr;
    TweenSetVector set = nullptr;
};

// A new float field needs a case here; otherwise its step starts from 0 and gets no setter.
FloatAccessors floatAccessors(Field field) {
    switch (field) {
        case Field::AlphaSprite:
            return {&UTweenable::getAlphaSprite, &UTweenable::setAlphaSprite};
        case Field::ColorSprite:
            return {&UTweenable::getColorSprite, &UTweenable::setColorSprite};
        case Field::ColorUI2DSprite:
            return {&UTweenable::getColorUI2DSprite, &UTweenable::setColorUI2DSprite};
        case Field::AlphaWidget:
            return {&UTweenable::getAlphaWidget, &UTweenable::setAlphaWidget};
        case Field::Rotation:
            return {&UTweenable::getRotation, &UTweenable::setRotation};
        case Field::ProgressValue:
            return {&UTweenable::getProgressValue, &UTweenable::setProgressValue};
        default:
            return {};
    }
}

VectorAccessors vectorAccessors(Field field) {
    switch (field) {
        case Field::Position:
            return {&UTweenable::getPosition, &UTweenable::setPosition};
        case Field::Scale:
            return {&UTweenable::getScale, &UTweenable::setScale};
        default:
            return {};
    }
}

// Without a getter the start value is a value-initialized one, 0 for a float.
template <typename Accessors, typename Value>
Value read(UTweenable& node, const Accessors& accessors) {
    return accessors.get ? (node.*accessors.get)() : Value{};
}

}  // namespace

// Runs while the members still exist, as stopAllActions comes back into actions() and
// onActionDetachFromNode on this node.
UTweenable::~UTweenable() {
    if (actions_.empty()) return;
    if (UTweenManager* manager = manager_.get()) manager->stopAllActions(this);
}

// Only a successful lookup is kept. A null result is looked up again on the next call, so a
// component added later is found; the four lookups below work alike.
ui::Widget* UTweenable::widget() {
    if (!widget_) widget_ = getComponent<ui::Widget>();
    return widget_.get();
}

render::SpriteRenderer* UTweenable::spriteRenderer() {
    if (!spriteRenderer_) spriteRenderer_ = getComponent<render::SpriteRenderer>();
    return spriteRenderer_.get();
}

ui::Sprite* UTweenable::sprite2D() {
    if (!sprite2D_) sprite2D_ = getComponent<ui::Sprite>();
    return sprite2D_.get();
}

ui::ProgressBar* UTweenable::progressBar() {
    if (!progressBar_) progressBar_ = getComponent<ui::ProgressBar>();
    return progressBar_.get();
}

ui::WidgetAnchors* UTweenable::anchors() {
    if (!anchors_) anchors_ = getComponent<ui::WidgetAnchors>();
    return anchors_.get();
}

float UTweenable::getAlphaSprite() {
    render::SpriteRenderer* sprite = spriteRenderer();
    return sprite ? sprite->color.a : 0.0f;
}

void UTweenable::setAlphaSprite(float value) {
    if (render::SpriteRenderer* sprite = spriteRenderer()) sprite->color.a = value;
}

// Red stands for all three channels: a colour of 0.2, 0.5, 0.9 reads as 0.2, and the first write
// turns it grey.
float UTweenable::getColorSprite() {
    render::SpriteRenderer* sprite = spriteRenderer();
    return sprite ? sprite->color.r : 0.0f;
}

void UTweenable::setColorSprite(float value) {
    // Alpha is taken from the current colour, so an alpha tween can run on the same sprite at the
    // same time.
    if (render::SpriteRenderer* sprite = spriteRenderer()) sprite->color = {value, value, value, sprite->color.a};
}

float UTweenable::getColorUI2DSprite() {
    ui::Sprite* sprite = sprite2D();
    return sprite ? sprite->color().r : 0.0f;
}

void UTweenable::setColorUI2DSprite(float value) {
    if (ui::Sprite* sprite = sprite2D()) sprite->setColor({value, value, value, sprite->color().a});
}

float UTweenable::getAlphaWidget() {
    ui::Widget* rect = widget();
    return rect ? rect->alpha() : 0.0f;
}

void UTweenable::setAlphaWidget(float value) {
    if (ui::Widget* rect = widget()) rect->setAlpha(value);
}

Vector2 UTweenable::getPosition() {
    const engine::Vector3& position = transform().localPosition();
    return {position.x, position.y};
}

void UTweenable::setPosition(Vector2 value) {
    engine::Transform& placement = transform();
    // Copied before anything is written, because the anchor offsets need the distance from the old
    // position.
    const engine::Vector3 current = placement.localPosition();
    if (ui::WidgetAnchors* tied = AnchoredUIWidgetMode ? anchors() : nullptr) {
        const float dx = value.x - current.x;
        const float dy = value.y - current.y;
        // Opposite edges move by the same amount, so the offsets shift without changing the size:
        // going from x 10 to x 25 adds 15 to both left and right.
        for (ui::AnchorPoint* edge : {&tied->leftAnchor, &tied->rightAnchor}) edge->absolute += dx;
        for (ui::AnchorPoint* edge : {&tied->bottomAnchor, &tied->topAnchor}) edge->absolute += dy;
    }
    placement.setLocalPosition({value.x, value.y, current.z});
}

void UTweenable::UpdateAnchors() {
    if (ui::WidgetAnchors* tied = anchors()) tied->updateAnchors();
}

// After the first read the transform's angle is no longer consulted. A rotation written as 450
// reads back as 450, whatever form the transform reports, so a following relative turn continues
// from there.
float UTweenable::getRotation() {
    if (!hasVirtualRotation_) {
        virtualRotation_ = transform().localEulerAngles().z;
        hasVirtualRotation_ = true;
    }
    return virtualRotation_;
}

void UTweenable::setRotation(float value) {
    virtualRotation_ = value;
    engine::Transform& placement = transform();
    // The x and y angles are read back so that only z changes.
    const engine::Vector3 angles = placement.localEulerAngles();
    placement.setLocalEulerAngles({angles.x, angles.y, value});
}

Vector2 UTweenable::getScale() {
    const engine::Vector3& scale = transform().localScale();
    return {scale.x, scale.y};
}

void UTweenable::setScale(Vector2 value) {
    engine::Transform& placement = transform();
    placement.setLocalScale({value.x, value.y, placement.localScale().z});
}

float UTweenable::getProgressValue() {
    ui::ProgressBar* bar = progressBar();
    return bar ? bar->value() : 0.0f;
}

void UTweenable::setProgressValue(float value) {
    if (ui::ProgressBar* bar = progressBar()) bar->setValue(value);
}

void UTweenable::onActionAttachOnNode(const TweenActionPtr& action) {
    actions_.push_back(action);
    UTweenAction& step = *action;
    step._node = this;
    // Set on every start, so a repeated step gets its full duration again.
    step._timeLeft = step._duration;
    // The node must be set before onStart below, which begins the custom action on it.
    if (step._customAction) step._customAction->setNode(*this);
    // Steps without a field, such as plain delays, have no start value to read.
    if (step._field == Field::None) return;
    if (step._customAction) {
        step._customAction->onStart();
        return;
    }
    if (!step._field_vector) {
        const FloatAccessors accessors = floatAccessors(step._field);
        step._float_getter = accessors.get;
        step._float_setter = accessors.set;
        step._start_value_float = read<FloatAccessors, float>(*this, accessors);
        if (step._relative) {
            // The offset is saved on the first start only, because the end value is overwritten
            // below. With offset 30 and start 100 the end is 130; a repetition from 130 ends at
            // 160, whereas reusing the end value as offset would give 260.
            if (!step._has_relative_end_value) {
                step._relative_end_value_float = step._end_value_float;
                step._has_relative_end_value = true;
            }
            step._end_value_float = step._start_value_float + step._relative_end_value_float;
        }
        return;
    }
    const VectorAccessors accessors = vectorAccessors(step._field);
    step._vector_getter = accessors.get;
    step._vector_setter = accessors.set;
    step._start_value_vector = read<VectorAccessors, Vector2>(*this, accessors);
    // Writes back what was just read; for a position both deltas are zero, so tied edges stay
    // where they are.
    if (accessors.set) (this->*accessors.set)(step._start_value_vector);
    if (step._relative) {
        // Same rule as for floats: the offset survives repetitions, the end value does not.
        if (!step._has_relative_end_value) {
            step._relative_end_value_vector = step._end_value_vector;
            step._has_relative_end_value = true;
        }
        step._end_value_vector = {step._start_value_vector.x + step._relative_end_value_vector.x,
                                  step._start_value_vector.y + step._relative_end_value_vector.y};
    }
}

// The step's node is cleared even when the step was not in the list.
void UTweenable::onActionDetachFromNode(const TweenActionPtr& action) {
    std::erase(actions_, action);
    action->_node.reset();
}

// The manager runs this before attaching, so the new step is not compared with itself.
void UTweenable::debugFindDuplicateActions(const UTweenAction& action) const {
    if (action._field == Field::None) return;
    for (const TweenActionPtr& running : actions_) {
        if (running->_field != action._field) continue;
        engine::Log::warning(fmt::format("Action Duplicate field={} runningTag={} newTag={}/{}",
                                         UTweenAction::fieldName(action._field), running->tag, action.tag,
                                         gameObject().name()));
    }
}

}  // namespace bw
