#pragma once

#include "core/callbacks/callback_types.h"
#include "core/callbacks/engine_event.h"
#include "game/content/tasks/i_task.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "shell/loading/legacy/loading_task.h"
#include "town/map/data/ser_group.h"
#include "town/map/data/ser_object.h"
#include "town/map/data/ser_world.h"
#include "town/map/groups/group_transitions.h"
#include "town/map/groups/transition_config.h"
#include "town/map/render/map_appear_animation.h"
#include "town/map/seams/world_heroes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class BuildingBase;
class CloudLockViewer;
class EditingArrow;
class ExperienceLockController;
class IMergeTableController;
class IWorldStateInfo;
class IsoBacking;
class IsoInput;
class IsoTransform;
class RootSubjectContext;
class TaskPinViewer;
class UTweenManager;
class WorldTaskController;

namespace ui {
class Widget;
}

// Turns the town map data into scene objects for one map view: copies the loaded map, applies the world state,
// draws every visible group and object in time slices under the loading budget, bakes the static groups,
// applies the story day, places the characters, the cloud-lock widgets and the task pins, places the camera and
// then keeps the pins in step with the active map tasks. Draws single groups on demand, resolves map objects by
// id and routes long presses on finished tasks' objects to the decor change.
class WorldRenderer : public engine::Component, public IGroupDrawer {
public:
    using AnimationType = TransitionConfig::TransitionAnimationType;

    static constexpr int kTasksPinRootDepth = 2147483647;

    WorldRenderer();
    ~WorldRenderer() override;

    // Scene data.
    engine::Ref<IsoInput> input;
    engine::Ref<IsoBacking> baker;
    engine::Ref<UTweenManager> tweenManager;
    // The UI object that holds pins, lock widgets and editing arrows; placed over the map camera's view.
    engine::Ref<engine::GameObject> worldUIRoot;
    std::string pinViewerTemplate = "TaskPinViewer";
    std::string cloudLockViewerTemplate = "CloudLockViewer";
    std::string editingArrowTemplate = "EditingArrow";
    std::string builderTutorialTemplate;

    // Drawing.
    const std::shared_ptr<IWorldStateInfo>& worldState() const { return worldStatePrivate_; }
    void setWorldState(std::shared_ptr<IWorldStateInfo> stateInfo);
    // A routine task that draws the state info's map on this renderer's object.
    LoadingTaskPtr getDrawAllWorldLoadingTask(std::shared_ptr<IWorldStateInfo> stateInfo);
    engine::Routine drawAllWorldAsync(CallbackPercents percents);
    engine::Routine drawWorldAsync(std::shared_ptr<SerWorld> world, WorldTaskController* mainTasks,
                                   std::vector<WorldTaskController*> extraTasks, CallbackPercents percents);
    engine::Routine drawGroupAsync(SerGroup& group, CallbackPercents percent, AnimationType animated);
    void drawWorld(std::shared_ptr<SerWorld> world, WorldTaskController* mainTasks,
                   std::vector<WorldTaskController*> extraTasks);
    void drawAllWorldDebug(WorldTaskController* mainTasks, std::vector<WorldTaskController*> extraTasks);
    // Draws a group not drawn yet with its subtree, or makes a drawn one visible; none: the simple transition.
    void drawGroup(SerGroup& group, const std::optional<TransitionConfig>& config) override;
    // The state group of that id, drawn first; none when the map has none.
    SerGroup* getStateGroup(const std::string& id);
    SerObject* getIsoById(const std::string& id) const;
    SerObject* getIsoInfoById(const std::string& id) const { return getIsoById(id); }
    SerObject* getDrawnClickActionObject(int id) const;
    // Applies a story day once; the same day again does nothing.
    void setDayId(int day);
    IWorldHeroes& heroesController();
    bool isDestroyed() const { return internalDestroyed_; }

    // Widgets.
    TaskPinViewer* createPinViewer();
    CloudLockViewer* createCloudLockViewer();
    EditingArrow* createEditingArrow();

    // Touch routing of clickable objects.
    bool onLongClick(SerObject& object, IsoTransform& transform);
    bool onTouchStart(SerObject& object, IsoTransform& transform);
    bool onTouchEnd(SerObject& object, IsoTransform& transform);

    // Teardown.
    void destroyWorld();
    void destroyHeroes();
    void destroyCompletely();

    // Hooks.
    void onWindowOpened() {}
    void onUnhandledClick() {}

    // What the state changes of the drawn tree use: this drawer, the map tween manager.
    GroupStage& groupStage() { return stage_; }

    bool areClicksAllowed = true;
    std::shared_ptr<SerWorld> world;
    bool drawn = false;
    WorldTaskController* mainTasksController = nullptr;
    ExperienceLockController* cloudLocks = nullptr;
    IMergeTableController* mergeTableController = nullptr;
    engine::Ref<RootSubjectContext> context;
    engine::Ref<ui::Widget> tasksPinRoot;
    std::map<std::int32_t, engine::Ref<TaskPinViewer>> activePins;
    std::map<int, SerObjectPtr> drawnClickActionObjects;
    int group_id = 0;
    int object_id = 0;
    int day_id = -1;
    std::vector<engine::Ref<BuildingBase>> renderedBuildings;
    EngineEvent<bool> signalHideSceneUI;
    bool noLevelUp = false;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void prepareToDrawWorld(const std::shared_ptr<SerWorld>& world, WorldTaskController* mainTasks,
                            const std::vector<WorldTaskController*>& extraTasks);
    bool drawInternalPartOfGroup(SerGroup& group, const std::optional<TransitionConfig>& config);
    void drawBakedGroup(SerGroup& group);
    void bakeWorld();
    void drawGroupChildObjects(SerGroup& group);
    void drawObject(const SerObjectPtr& object, const std::optional<std::string>& currentState);
    void attachBuilding(SerObject& object);
    void finishGroupDrawing(SerGroup& group, const std::optional<TransitionConfig>& config);
    void finishWorldDrawing(SerWorld& world);
    void drawCloudLocks();
    void setActiveTasks();
    void subscribeToActiveTasks();
    void setInitialCameraPosition(WorldTaskController* controller);
    void forgetDrawnMap();
    // Places the world UI so that its local units are the map camera's world units.
    void updateWorldUIPlacement();
    engine::GameObject* instantiateWidget(const std::string& templateName, engine::GameObject* parent);

    std::shared_ptr<IWorldStateInfo> worldStatePrivate_;
    std::unique_ptr<IWorldHeroes> heroesController_;
    bool internalDestroyed_ = false;
    MapAppearAnimation appear_;
    GroupStage stage_;
    std::uint64_t newDayListener_ = 0;
    bool listensNewDay_ = false;
    std::uint64_t unhandledClickListener_ = 0;
};

}  // namespace bw
