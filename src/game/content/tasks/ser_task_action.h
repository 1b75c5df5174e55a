#pragma once

#include <cstdint>
#include <string>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/content/tasks/walk_target_action.h"

namespace bw {

// The step kinds of a task script. A kind outside the list keeps its bare number.
enum class TaskActionType : std::int32_t {
    MoveTo = 1,
    SmallDialog = 2,
    HeroAction = 3,
    Delay = 4,
    SomeTimeLaterStart = 5,
    SomeTimeLaterHide = 6,
    ChangeState = 7,
    BigDialog = 8,
    ChangeStateChoose = 9,
    CameraFollowHero = 10,
    ChangeStateWithTimer = 11,
    ChangeStateTemporary = 12,
    HideHero = 13,
    MarkTaskDone = 14,
    CameraFocusOn = 15,
    GivePrize = 16,
    RotateTo = 17,
    DialogAutoAnimations = 18,
};

enum class SomeTimeLaterMode : std::int32_t { Default = 0, NightMode = 1 };

// One step of a task script (also of a dialogue phrase's actions): a kind and ten generic values, which each
// kind reads under its own names.
// JSON {"t", "f1", "f2", "i1", "i2", "i3", "s1", "s2", "s3", "b1", "b2"}; only "t" is always written, a flag
// counts as set when its key is present.
class SerTaskAction : public JSONSupport {
public:
    TaskActionType type = TaskActionType::MoveTo;
    float valFloat1 = 0;
    float valFloat2 = 0;
    std::int32_t valInt1 = 0;
    std::int32_t valInt2 = 0;
    std::int32_t valInt3 = 0;
    std::string valString1;
    std::string valString2;
    std::string valString3;
    bool valBool1 = false;
    bool valBool2 = false;

    const std::string& dialogId() const { return valString1; }
    const std::string& isoId() const { return valString1; }
    const std::string& trackId() const { return valString1; }
    const std::string& stateId() const { return valString1; }
    const std::string& heroId() const { return valString2; }
    const std::string& actionId() const { return valString3; }
    std::int32_t prizeCoins() const { return valInt1; }
    std::int32_t serverId1() const { return valInt1; }
    SomeTimeLaterMode someTimeLaterMode() const { return static_cast<SomeTimeLaterMode>(valInt1); }
    WalkTargetAction walkTargetAction() const { return static_cast<WalkTargetAction>(valInt1); }
    std::int32_t serverId2() const { return valInt2; }
    std::int32_t chestCoinsIcon() const { return valInt2; }
    std::int32_t serverId3() const { return valInt3; }
    std::int32_t timerTime() const { return valInt3; }
    std::int32_t chestCoinsText() const { return valInt3; }
    float time() const { return valFloat1; }
    float zoomLevel() const { return valFloat2; }
    bool blocked() const { return valBool1; }
    bool animated() const { return valBool1; }
    bool disabledAnimation() const { return valBool1; }
    bool parallel() const { return valBool1; }
    bool parallelWalk() const { return valBool2; }
    bool manualFocus() const { return valBool2; }

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

    bool operator==(const SerTaskAction& other) const;
};

}  // namespace bw
