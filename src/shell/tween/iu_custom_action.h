#pragma once

#include "shell/tween/u_tween_action.h"

namespace bw {

class UTweenable;

// What the tween engine calls on a custom action: it is given its node when attached, reads its start value
// when it starts, and applies the eased progress each frame (1 when it finishes).
template <>
class IUCustomAction<void> {
public:
    virtual ~IUCustomAction() = default;

    virtual void setNode(UTweenable& node) = 0;
    virtual void apply(float progress) = 0;
    virtual void onStart() = 0;
    virtual UTweenAction::Field field() const = 0;
};

// The typed side of a custom action: reads and writes its value on the node it was given, and makes actions
// that animate the value to a target.
template <typename TValue>
class IUCustomAction : public IUCustomAction<void> {
public:
    virtual TValue getValue() = 0;
    virtual void setValue(TValue value) = 0;
    virtual TValue targetValue() const = 0;
    virtual void setTargetValue(TValue value) = 0;
    virtual TweenActionPtr createAction(float duration, TValue targetValue) const = 0;
};

// Field numbers of custom action classes, handed out in order of first use from 5000 upward.
class UCustomField {
public:
    static UTweenAction::Field generateField() { return static_cast<UTweenAction::Field>(nextFieldId_++); }

private:
    // Per-run state: the next field number handed out.
    static inline int nextFieldId_ = 5000;
};

}  // namespace bw
