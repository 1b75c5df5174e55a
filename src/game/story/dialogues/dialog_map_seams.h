#pragma once

#include "core/callbacks/callback_types.h"
#include "game/content/tasks/ser_task.h"
#include "game/content/tasks/ser_task_day.h"
#include "platform/engine/vector3.h"

#include <memory>
#include <optional>
#include <string>

namespace bw {

class SerTaskAction;

// What the dialogues use of one character on the town map.
class IDialogMapHero {
public:
    virtual ~IDialogMapHero() = default;
    virtual const std::string& heroId() const = 0;
    // The angle the character is turning to.
    virtual float targetAngle() const = 0;
    virtual void setTargetAngle(float angle) = 0;
    virtual void rotateToFaceCamera() = 0;
    virtual void rotateTo(const IDialogMapHero& other) = 0;
    virtual void resetActions() = 0;
};

// What the big dialogue uses of the town map: its visible characters and the script player's handlers of the
// phrases' character steps.
class IDialogMap {
public:
    virtual ~IDialogMap() = default;
    // The visible character with that id, or none.
    virtual IDialogMapHero* getVisibleHero(const std::string& id) = 0;
    // A `HeroAction` step; calls back when the action ends (at once when it runs in parallel).
    virtual void heroAction(const SerTaskAction& step, CallbackSuccess done) = 0;
    // A `RotateTo` step; calls back at once.
    virtual void rotateTo(const SerTaskAction& step, CallbackSuccess done) = 0;
    // The story task with that editor id, or none.
    virtual SerTaskPtr getTaskById(std::int32_t id) const = 0;
    // The task icon picture that the map configuration names for the task's icon.
    virtual std::string taskIconSprite(const SerTask& task) const = 0;
};

// What a speech bubble follows: a character's place on the map.
class IDialogFollowTarget {
public:
    virtual ~IDialogFollowTarget() = default;
    // The world position of the character's transform (its feet in the map's screen space); none when it has none.
    virtual std::optional<engine::Vector3> mapPosition() const = 0;
    // False while the character has a mesh that is not visible on screen.
    virtual bool isOnScreen() const = 0;
};

// The town's camera as the bubble needs it.
class IDialogBubbleCamera {
public:
    virtual ~IDialogBubbleCamera() = default;
    // A map position (a map object's world position, as `IDialogFollowTarget` gives it) in the bubble layer's
    // interface coordinates.
    virtual engine::Vector3 convertMapToScreenCoordinates(const engine::Vector3& mapPosition) const = 0;
    // The camera's orthographic size.
    virtual float getCameraZoom() const = 0;
};

}  // namespace bw
