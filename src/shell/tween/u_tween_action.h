#pragma once

#include "core/callbacks/callback_types.h"
#include "core/utils/vector2.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "shell/tween/easing.h"

#include <functional>
#include <memory>
#include <string>

namespace bw {

class UTweenable;
class UTweenAction;
template <typename TValue = void>
class IUCustomAction;

using TweenActionPtr = std::shared_ptr<UTweenAction>;

// Accessors of a node for one animated field, bound when an action is attached.
using TweenGetFloat = float (UTweenable::*)();
using TweenGetVector = Vector2 (UTweenable::*)();
using TweenSetFloat = void (UTweenable::*)(float);
using TweenSetVector = void (UTweenable::*)(Vector2);
// A path for two-number fields: (start, end, progress) -> point.
using CustomVectorModifier = std::function<Vector2(Vector2 start, Vector2 end, float progress)>;

// One step of a tween chain: moves one field of a node from the value it has when the step starts to a target
// over a duration, optionally eased; or a pure timer; or an immediate step (a callback, a removal). Steps link
// into chains through `then`; a chain can repeat. A UTweenManager runs them. Main thread only.
class UTweenAction : public std::enable_shared_from_this<UTweenAction> {
public:
    // Numbers from 5000 upward belong to custom actions, one per custom action class.
    enum class Field : int {
        None = 0,
        AlphaSprite = 1,
        ColorSprite = 2,
        ColorUI2DSprite = 3,
        AlphaWidget = 4,
        Position = 5,
        Rotation = 6,
        Scale = 7,
        ProgressValue = 8,
    };
    // The enumerator's name, or the number of a custom field.
    static std::string fieldName(Field field);

    // A NaN duration is logged as an exception and counts as 0, so the step still ends.
    static TweenActionPtr createAction(float duration);
    static TweenActionPtr createImmediateAction();
    static TweenActionPtr createFieldAction(float duration, Field field, Vector2 end);
    static TweenActionPtr createFieldAction(float duration, Field field, float end);
    static TweenActionPtr createCustomAction(float duration, std::shared_ptr<IUCustomAction<>> customAction);

    static TweenActionPtr DelayTime(float delay);
    static TweenActionPtr CallFunc(CallbackVoid callback);
    // Destroys the scene object of the node it runs on; nothing when that node is gone.
    static TweenActionPtr RemoveFromParent();
    static TweenActionPtr MoveTo(float duration, Vector2 point);
    static TweenActionPtr MoveBy(float duration, Vector2 point);
    static TweenActionPtr MoveToBezier(float duration, Vector2 maxPoint, Vector2 endPoint);
    static TweenActionPtr ScaleTo(float duration, float scale);
    static TweenActionPtr ScaleTo(float duration, Vector2 scale);
    static TweenActionPtr FadeToSprite(float duration, float opacity);
    static TweenActionPtr ColorToSprite(float duration, float color);
    static TweenActionPtr ColorToUI2DSprite(float duration, float color);
    static TweenActionPtr FadeToWidget(float duration, float opacity);
    static TweenActionPtr RotateTo(float duration, float rotation);
    static TweenActionPtr RotateBy(float duration, float rotation);
    static TweenActionPtr ProgressTo(float duration, float value);

    // Links `action` (or a chain) behind the last step of this chain and answers this step, the head. Linking a
    // chain into itself throws std::logic_error.
    TweenActionPtr then(TweenActionPtr action);
    static TweenActionPtr Repeat(TweenActionPtr action, int times);
    static TweenActionPtr RepeatForever(TweenActionPtr action);
    // On the chain's current last step: start again at `action` `times` times in all, or forever.
    static void actionAddRepeat(const TweenActionPtr& action, int times, bool forever);
    static TweenActionPtr getLastAction(TweenActionPtr action);
    // Eases this one step (applied to a chain's head, only the head).
    static TweenActionPtr Ease(EasingCurve curve, TweenActionPtr action);

    static float scaleBy(float start, float end, float percents);
    static Vector2 scaleBy(Vector2 start, Vector2 end, float percents);
    static engine::Vector3 scaleBy(engine::Vector3 start, engine::Vector3 end, float percents);

    // Applies the progress the time left gives, eased.
    void tweenAction();
    // Applies `percents` as it stands.
    void tweenActionSet(float percents);

    float _duration = 0.0f;
    float _timeLeft = 0.0f;
    bool _immediate = false;
    Field _field = Field::None;
    bool _field_vector = false;
    bool _tween = false;
    CallbackVoid _callback;
    TweenActionPtr _nextAction;
    // Held weakly: the running chain keeps its steps alive, and a repeating chain would otherwise own itself.
    std::weak_ptr<UTweenAction> _repeatNext;
    int _repeatTimes = 0;
    bool _repeateForever = false;
    engine::Ref<UTweenable> _node;
    std::shared_ptr<IUCustomAction<>> _customAction;
    TweenGetFloat _float_getter = nullptr;
    TweenGetVector _vector_getter = nullptr;
    TweenSetFloat _float_setter = nullptr;
    TweenSetVector _vector_setter = nullptr;
    CustomVectorModifier customVectorModifier;
    float _start_value_float = 0.0f;
    Vector2 _start_value_vector;
    bool _relative = false;
    float _relative_end_value_float = 0.0f;
    Vector2 _relative_end_value_vector;
    bool _has_relative_end_value = false;
    float _end_value_float = 0.0f;
    Vector2 _end_value_vector;
    int tag = 0;
    EasingCurve _ease;

    // Called when the chain this step belongs to stops before reaching it (stopped, its node or its manager
    // gone), so that whoever waits for the step learns that it never comes.
    CallbackVoid onChainAbandoned;
    // Calls onChainAbandoned of this step and of every step after it.
    void notifyChainAbandoned() const;
};

}  // namespace bw
