#pragma once

#include "core/callbacks/callback_types.h"
#include "game/content/tasks/ser_task_day.h"
#include "game/content/tasks/task_pricing_mode.h"
#include "game/content/tasks/walk_target_action.h"
#include "platform/engine/vector3.h"
#include "town/map/data/ser_object.h"
#include "town/map/groups/transition_config.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bw {

class SerDialog;
class SerTask;
class SerTaskAction;

// One character of the map as a script drives it.
class IScriptHero {
public:
    virtual ~IScriptHero() = default;
    virtual void showIfHidden() = 0;
    // Walks to the graph vertex with corner cutting off (on again when the walk ends); calls back when it ends.
    virtual void walkToVertex(const std::string& trackId, WalkTargetAction action, CallbackSuccess done) = 0;
    virtual void placeOnVertex(const std::string& trackId, WalkTargetAction action) = 0;
    // Runs the named action with the object to interact with (may be none); calls back with any result.
    virtual void runAction(const std::string& name, const SerObjectPtr& with, CallbackVoid done) = 0;
    virtual void rotateTo(engine::Vector3 isoPosition) = 0;
    // The camera follows the character's map transform.
    virtual void followWithCamera() = 0;
    // The floating bubble dialogue over the character; calls back when it ends.
    virtual void startSmallDialog(const SerDialog& dialog, CallbackSuccess done) = 0;
};

// The "some time later" overlay as the script shows it.
class ISomeTimeLaterOverlay {
public:
    virtual ~ISomeTimeLaterOverlay() = default;
    virtual void show(CallbackVoid done) = 0;
    virtual void showNightMode(CallbackVoid done) = 0;
    virtual void hide(CallbackVoid done) = 0;
};

// The town a task script plays on: its map view, characters, camera, dialogues, decor choice and the task
// reports. Every operation is safe when the part it touches has gone (it then does nothing, and an operation
// with a callback calls back at once).
class ITaskScriptStage {
public:
    virtual ~ITaskScriptStage() = default;

    // The map view has been destroyed.
    virtual bool isMapDestroyed() const = 0;
    // Hands the map to the big dialogue, for the characters' steps of its phrases.
    virtual void handMapToDialogs() = 0;

    // Start and end of a script.
    virtual void blockRoutes() = 0;
    virtual void unblockRoutes() = 0;
    virtual void pauseHeroes() = 0;
    virtual void resumeHeroes() = 0;
    virtual void hideAllHeroes() = 0;
    virtual void showAllHeroes() = 0;
    virtual void stopFloatingDialogs(float seconds) = 0;
    virtual void setTemporaryZoom(float level) = 0;
    virtual void removeTemporaryZoom() = 0;
    virtual void setInputIgnored(bool ignored) = 0;
    virtual void setTaskPinsVisible(bool visible) = 0;
    virtual void setPanelVisible(bool visible) = 0;
    virtual void setPanelDepth(int depth) = 0;
    virtual void forceSavePendingActions() = 0;

    // Characters and map lookups; none when missing.
    virtual std::shared_ptr<IScriptHero> hero(const std::string& id) = 0;
    virtual void hideHero(const std::string& id) = 0;
    virtual std::optional<engine::Vector3> vertexIsoPosition(const std::string& trackId) = 0;
    virtual SerObjectPtr mapObject(const std::string& isoId) = 0;
    virtual SerTaskPtr storyTask(std::int32_t tasksEditorId) = 0;
    virtual const SerDialog* dialog(const std::string& id) = 0;

    // The camera.
    virtual void stopFollowing() = 0;
    // A followed object is caught up with at once.
    virtual void catchUpFollow() = 0;
    // An animated move; calls back on arrival.
    virtual void moveCamera(engine::Vector3 screenPosition, CallbackVoid arrived) = 0;

    // The task's state group.
    virtual bool hasStateGroup(const std::string& groupId) = 0;
    // The screen projection of the group's centre; none when the group is missing.
    virtual std::optional<engine::Vector3> groupScreenCenter(const std::string& groupId) = 0;
    virtual std::optional<std::string> groupState(const std::string& groupId) = 0;
    virtual void transitGroup(const std::string& groupId, const std::string& stateId,
                              const TransitionConfig& config) = 0;
    virtual void playChangeStateSound() = 0;

    // Dialogues, waits and the overlay.
    virtual void startBigDialog(const SerDialog& dialog, CallbackSuccess done) = 0;
    virtual void wait(float seconds, CallbackVoid done) = 0;
    virtual ISomeTimeLaterOverlay* someTimeLater() = 0;

    // The decor choice of a `ChangeStateChoose` step among the step's variants; `save` receives the chosen
    // variant. Calls back when the choice ends.
    using SaveState = std::function<void(std::int32_t serverId, TaskPricingMode pricingMode)>;
    virtual void chooseDecor(const SerTaskPtr& task, const SerTaskAction& step, TaskPricingMode pricingMode,
                             SaveState save, CallbackVoid done) = 0;

    // The task reports of the main world: an approval (false when it was refused) and a decor edit.
    virtual bool approveTask(const SerTask& task, std::int32_t serverId) = 0;
    virtual bool editDecor(const SerTask& task, std::int32_t serverId) = 0;
};

}  // namespace bw
