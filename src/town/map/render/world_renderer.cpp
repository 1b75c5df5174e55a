/*
 * Builds the town's map as engine objects from its own copy of the loaded world and keeps it
 * current until it is destroyed. Both the async and the immediate path prepare the world, draw the
 * group tree from the root, finish the baking and apply camera borders and day; the async path
 * hands the frame back between steps and adds cloud locks, start camera and task pins. Links in
 * the copied tree tell what already has a node. Later changes come from subscriptions, clicks and
 * the new-day signal, and destroyWorld drops the tree with the tables that point into it.
 */
#include "town/map/render/world_renderer.h"

#include "core/subjects/root_subject_context.h"
#include "game/economy/levels/experience_lock_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/loading/legacy/loading_task_routine_simple.h"
#include "shell/loading/legacy/loading_timer.h"
#include "shell/loading_scene/load_game.h"
#include "shell/tween/u_tween_manager.h"
#include "town/map/baking/iso_backing.h"
#include "town/map/buildings/building_base.h"
#include "town/map/camera/iso_input.h"
#include "town/map/click_actions/click_action.h"
#include "town/map/decoration/map_sprite_animation.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/render/cloud_lock_viewer.h"
#include "town/map/render/editing_arrow.h"
#include "town/map/render/group_widgets.h"
#include "town/map/render/map_sprites.h"
#include "town/map/render/task_pin_viewer.h"
#include "town/map/seams/event_buildings.h"
#include "town/map/seams/task_script_player.h"
#include "town/map/world_holder.h"
#include "town/map/world_state_info.h"

#include <cmath>
#include <set>

namespace bw {
namespace {

// Hands the frame back when this frame's loading budget is spent.
engine::Routine yieldWhenBudgetSpent() {
    if (LoadingTimer::isTimeForPause()) co_await LoadingTimer::getPauseBreak();
}

int roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, by default ties to even: 12.5 gives 12 and 37.5
    // gives 38.
    return static_cast<int>(std::nearbyint(value));
}

// Reports a child's 0..100 as the part [from, to] of the parent's range.
CallbackPercents slice(const CallbackPercents& parent, int from, int to) {
    return [parent, from, to](std::int32_t percents) {
        // Integer arithmetic that drops the fraction: in the range 5 to 90 a child's 50 becomes 5
        // + 85 * 50 / 100 = 47.
        if (parent) parent(from + (to - from) * percents / 100);
    };
}

void report(const CallbackPercents& percents, std::int32_t value) {
    if (percents) percents(value);
}

TransitionConfig simpleTransition(TransitionConfig::TransitionAnimationType animated,
                                  TransitionConfig::RedrawMode redraw) {
    TransitionConfig config = TransitionConfig::createDecorSimpleTransition();
    config.animationType = animated;
    config.redrawMode = redraw;
    return config;
}

// The state-group ids from the object's group upwards; none for a group without one.
std::vector<std::optional<std::string>> statesGroupIdsAbove(const SerObject& object) {
    std::vector<std::optional<std::string>> ids;
    // A group without a state id still adds an empty entry, so an id's index equals the number of
    // groups between it and the object.
    for (const SerGroup* group = object.parent; group; group = group->parent) ids.push_back(group->statesGroupId);
    return ids;
}

}  // namespace

WorldRenderer::WorldRenderer() {
    // Through the stage GroupTransitions reaches back into this renderer and the skeletal
    // animation; prepareToDrawWorld adds the tween manager.
    stage_.drawer = this;
    stage_.appear = &appear_;
}

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::setWorldState(std::shared_ptr<IWorldStateInfo> stateInfo) {
    worldStatePrivate_ = std::move(stateInfo);
    // The answer is copied, and drawObject reads the copy for colliders and click actions, so a
    // later change does not reach nodes already made. A null state leaves the earlier value.
    if (worldStatePrivate_) areClicksAllowed = worldStatePrivate_->areClicksAllowed();
}

LoadingTaskPtr WorldRenderer::getDrawAllWorldLoadingTask(std::shared_ptr<IWorldStateInfo> stateInfo) {
    setWorldState(std::move(stateInfo));
    engine::Ref<WorldRenderer> self = this;
    return std::make_shared<LoadingTaskRoutineSimple>(
        [self](CallbackPercents percents) -> engine::Routine {
            // The task can run after the renderer has gone; it then only waits for a pause break.
            if (WorldRenderer* renderer = self.get()) return renderer->drawAllWorldAsync(std::move(percents));
            return LoadingTimer::getPauseBreak();
        },
        this);
}

engine::Routine WorldRenderer::drawAllWorldAsync(CallbackPercents percents) {
    co_await engine::WaitFrame{};
    if (!context) {
        context = gameObject().getComponent<RootSubjectContext>();
        if (!context) context = gameObject().addComponent<RootSubjectContext>();
    }
    const CallbackPercents copying = slice(percents, 0, 5);
    const CallbackPercents drawing = slice(percents, 5, 90);
    const CallbackPercents characters = slice(percents, 90, 100);
    WorldTaskController* mainTasks = worldStatePrivate_ ? worldStatePrivate_->getMainTasksController() : nullptr;
    std::vector<WorldTaskController*> extraTasks =
        worldStatePrivate_ ? worldStatePrivate_->getExtraCompletedTasks() : std::vector<WorldTaskController*>{};
    // Tested after the one-frame wait, so a draw that ended in the meantime counts too.
    if (drawn) {
        report(percents, 100);
        co_return;
    }
    const std::shared_ptr<const SerWorld> loaded = WorldHolder::Instance().world();
    co_await yieldWhenBudgetSpent();

    if (!loaded) {
        report(percents, 100);
        co_return;
    }
    // Drawing writes states, node links and pointers into the tree, while the loaded world is
    // const and shared. With a clone for each draw, the next one starts from data without links to
    // old nodes.
    std::shared_ptr<SerWorld> copy = loaded->clone();
    report(copying, 100);
    co_await yieldWhenBudgetSpent();
    // Decoding a picture page takes longer than a slice's budget: it runs off the frame while this waits.
    if (copy->root) {
        // The names are gathered once, and the loop then asks again each frame. Without a render
        // system prefetch reports ready, so the wait ends at once.
        const std::vector<std::string> spriteNames = MapSprites::spriteNamesOf(*copy->root);
        while (!MapSprites::prefetch(spriteNames)) co_await engine::WaitFrame{};
    }
    co_await drawWorldAsync(copy, mainTasks, std::move(extraTasks), drawing);

    // drawWorldAsync leaves early on the same test, perhaps with no world prepared, so it is
    // repeated before heroes, locks and pins are put on the map.
    if (LoadGame::isTimeInvalid()) co_return;
    report(drawing, 100);
    co_await yieldWhenBudgetSpent();

    std::optional<engine::Vector3> initialPosition;
    if (worldStatePrivate_ && worldStatePrivate_->config().mapInitialPosition)
        initialPosition = worldStatePrivate_->config().mapInitialPosition(*this);
    heroesController().initMainHero(IWorldHeroes::MapInitMode::Async, initialPosition);
    drawCloudLocks();
    report(characters, 100);
    setInitialCameraPosition(mainTasks);
    // Pins stand over groups of the drawn tree, so the subscription starts only now.
    subscribeToActiveTasks();
    co_await yieldWhenBudgetSpent();
    // Set near the very end, so `drawn` stays false if the routine stopped early.
    drawn = true;
    report(percents, 100);
}

engine::Routine WorldRenderer::drawWorldAsync(std::shared_ptr<SerWorld> world, WorldTaskController* mainTasks,
                                              std::vector<WorldTaskController*> extraTasks, CallbackPercents percents) {
    co_await yieldWhenBudgetSpent();
    if (LoadGame::isTimeInvalid()) co_return;
    prepareToDrawWorld(world, mainTasks, extraTasks);
    co_await yieldWhenBudgetSpent();
    co_await drawGroupAsync(*world->root, percents, AnimationType::NoAnimation);
    co_await yieldWhenBudgetSpent();
    bakeWorld();
    co_await yieldWhenBudgetSpent();
    finishWorldDrawing(*world);
    co_await yieldWhenBudgetSpent();
}

engine::Routine WorldRenderer::drawGroupAsync(SerGroup& group, CallbackPercents percent, AnimationType animated) {
    const TransitionConfig config = simpleTransition(animated, TransitionConfig::RedrawMode::Skip);
    if (!drawInternalPartOfGroup(group, config)) co_return;
    if (group.childGroups.empty()) {
        report(percent, 100);
        drawGroupChildObjects(group);
        finishGroupDrawing(group, config);
        co_return;
    }
    // The routine is suspended between children; the copied list keeps them alive and the loop
    // valid if the group's own list changes meanwhile.
    const std::vector<SerGroupPtr> children = group.childGroups;
    const double step = 100.0 / static_cast<double>(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        co_await yieldWhenBudgetSpent();
        // With 8 children the step is 12.5 and the bounds are 0, 12, 25, 38, 50, 62, 75, 88 and
        // 100. Each child starts where the one before it ended, so no gap or overlap appears.
        const int from = roundHalfEven(step * static_cast<double>(i));
        const int to = roundHalfEven(step * static_cast<double>(i + 1));
        co_await drawGroupAsync(*children[i], slice(percent, from, to), AnimationType::NoAnimation);
    }
    // The group's own objects follow its child groups, and the transition comes last so that it
    // acts on a group whose content exists.
    drawGroupChildObjects(group);
    finishGroupDrawing(group, config);
}

void WorldRenderer::drawWorld(std::shared_ptr<SerWorld> world, WorldTaskController* mainTasks,
                              std::vector<WorldTaskController*> extraTasks) {
    internalDestroyed_ = false;
    prepareToDrawWorld(world, mainTasks, extraTasks);
    drawGroup(*world->root, std::nullopt);
    bakeWorld();
    finishWorldDrawing(*world);
}

// Draws the map in one call, without the prefetch, cloud locks, start camera and task subscription
// that drawAllWorldAsync adds.
void WorldRenderer::drawAllWorldDebug(WorldTaskController* mainTasks, std::vector<WorldTaskController*> extraTasks) {
    if (drawn) return;
    const std::shared_ptr<const SerWorld> loaded = WorldHolder::Instance().world();
    if (!loaded) return;
    drawWorld(loaded->clone(), mainTasks, std::move(extraTasks));
    heroesController().initMainHero(IWorldHeroes::MapInitMode::DebugSync, std::nullopt);
    drawn = true;
}

void WorldRenderer::prepareToDrawWorld(const std::shared_ptr<SerWorld>& newWorld, WorldTaskController* mainTasks,
                                       const std::vector<WorldTaskController*>& extraTasks) {
    mergeTableController = mainTasks ? mainTasks->tableController() : nullptr;
    mainTasksController = mainTasks;
    cloudLocks = mainTasks ? mainTasks->cloudLocks() : nullptr;
    // The counters only serve to name nodes, so each world starts again at group_0 and iso_0.
    group_id = 0;
    object_id = 0;
    world = newWorld;
    world->worldTransform = &gameObject();
    // Code that knows only a group finds the stage through this pointer, as the cloud lock viewer
    // does.
    world->worldRenderer = this;
    world->worldState = mainTasks ? WorldHolder::getWorldState(*mainTasks) : WorldState{};
    for (WorldTaskController* extra : extraTasks) {
        if (!extra) continue;
        // Extra controllers overwrite the main one group by group: if the main state of a group is
        // "a" and an extra one says "b", the group gets "b". Among several extras the last one
        // wins.
        for (const auto& [groupId, state] : WorldHolder::getWorldState(*extra)) world->worldState[groupId] = state;
    }
    world->heroSpawningPoints = mainTasks && worldStatePrivate_
                                    ? WorldHolder::Instance().getHeroSpawningPoints(*mainTasks, *worldStatePrivate_)
                                    : std::map<std::string, std::string>{};
    for (const auto& [groupId, group] : world->stateGroups) {
        const auto state = world->worldState.find(groupId);
        // This has to precede drawing, because drawGroupChildObjects reads the group's state to
        // choose sprites. A group without a saved state keeps what the map data gave it.
        if (state != world->worldState.end()) group->currentState = state->second;
    }
    stage_.tweens = tweenManager;
    // Needed before drawBakedGroup hands objects to the baker; a source that is already set stays.
    if (baker && !baker->spriteSource) baker->spriteSource = MapSprites::bakeSource();
    // Pins and cloud locks are made under this widget and cannot be made without it. destroyWorld
    // clears the link, so the next world gets a new one.
    if (worldUIRoot && !tasksPinRoot) {
        engine::GameObject* pinRoot = engine::GameObject::create("Tasks Pin Root", worldUIRoot.get());
        tasksPinRoot = pinRoot->addComponent<ui::Widget>();
        tasksPinRoot->setDepth(kTasksPinRootDepth);
    }
}

void WorldRenderer::drawGroup(SerGroup& group, const std::optional<TransitionConfig>& config) {
    if (!drawInternalPartOfGroup(group, config)) return;
    const std::vector<SerGroupPtr> children = group.childGroups;
    // Children get no config and so fall back to no animation: only the group that was asked for
    // plays the caller's transition.
    for (const SerGroupPtr& child : children) drawGroup(*child, std::nullopt);
    drawGroupChildObjects(group);
    finishGroupDrawing(group, config);
}

// Makes the group's node and returns true when the caller still has to draw the content. False
// covers a baked group, one that has a node already, one that must not show now, and one that was
// drawn along with its parent.
bool WorldRenderer::drawInternalPartOfGroup(SerGroup& group, const std::optional<TransitionConfig>& config) {
    if (group.bakeGroup) {
        drawBakedGroup(group);
        return false;
    }
    // A group with a node is not built twice; only its visibility is brought in line with the
    // config.
    if (group.groupTransform) {
        GroupTransitions::ensureVisible(
            group, config.value_or(simpleTransition(AnimationType::NoAnimation, TransitionConfig::RedrawMode::Redraw)),
            stage_);
        return false;
    }
    if (group.isConditionalGroup && group.parent) {
        // With a parent state of "b" and a list holding only "a", the group is left out. An empty
        // parent state or a missing list does not hold it back.
        const std::string parentState = group.parent->getCurrentTransitionStateOrCurrentState();
        if (!parentState.empty() && group.visibleInStates &&
            std::ranges::find(*group.visibleInStates, parentState) == group.visibleInStates->end())
            return false;
    }
    // A clouded area is drawn only while its lock is closed. Without a lock controller it counts
    // as open and is left out.
    if (group.cloudLock && (!cloudLocks || !cloudLocks->isLocked(group.cloudLock->lockId))) return false;
    // getStateGroup can ask for a group deep in the tree before its parent has a node. Drawing the
    // parent walks down to this group too, hence the second test: without it the group would get
    // two nodes.
    if (group.parent && !group.parent->groupTransform) {
        const AnimationType animated = config ? config->animationType : AnimationType::NoAnimation;
        drawGroup(*group.parent, simpleTransition(animated, TransitionConfig::RedrawMode::Redraw));
        if (group.groupTransform) return false;
    }
    const std::string name = group.statesGroupId ? *group.statesGroupId : "group_" + std::to_string(group_id++);
    engine::GameObject* parentNode = group.parent ? group.parent->groupTransform.get() : &gameObject();
    engine::GameObject* node = engine::GameObject::create(name, parentNode);
    node->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    group.groupTransform = node;
    return true;
}

void WorldRenderer::drawBakedGroup(SerGroup& group) {
    if (group.isBakedDrawn) return;
    // Marks the group so that its objects reach the baker once, however often drawing comes by.
    // Child groups are baked with it whatever their own bakeGroup says, and no group node is made.
    group.isBakedDrawn = true;
    for (const SerGroupPtr& child : group.childGroups) drawBakedGroup(*child);
    if (!baker) return;
    for (const SerObjectPtr& object : group.childObjects) baker->bakeIsoObject(*object);
}

void WorldRenderer::bakeWorld() {
    // The baker collects objects during the walk through the tree, so this must wait until the
    // whole tree has been visited.
    if (baker) baker->finishBaking();
}

void WorldRenderer::drawGroupChildObjects(SerGroup& group) {
    if (group.childObjects.empty()) return;
    const std::optional<std::string> currentState = group.getCurrentState();
    // A copy, since drawing an object can run building code and draw further groups while the loop
    // is under way.
    const std::vector<SerObjectPtr> objects = group.childObjects;
    for (const SerObjectPtr& object : objects) drawObject(object, currentState);
}

void WorldRenderer::drawObject(const SerObjectPtr& objectPtr, const std::optional<std::string>& currentState) {
    SerObject& object = *objectPtr;
    // An object counts as drawn with a node of its own or with a place in the baked picture.
    if (object.objectTransform || object.bakedNode) return;
    if (object.parent && !object.parent->groupTransform) drawGroup(*object.parent, std::nullopt);
    engine::GameObject* parentNode = object.parent ? object.parent->groupTransform.get() : &gameObject();
    if (!parentNode) return;
    const bool clickable = object.clickAction && areClicksAllowed;

    engine::GameObject* node = engine::GameObject::create("iso_" + std::to_string(object_id++), parentNode);
    auto* sprite = node->addComponent<render::SpriteRenderer>();
    auto* iso = node->addComponent<IsoTransform>();
    iso->sprite = sprite;
    iso->sortingAnchor = object.sortingAnchor;
    iso->sortingConstant = object.sortingConstant;
    // With clicks off, objects get no collider, whatever the map data says.
    iso->colliderType = areClicksAllowed ? object.colliderType : IsoTransform::ColliderType::NoCollider;
    const std::string spriteName = MapSprites::resolve(object.getCurrentSpriteName(currentState));
    sprite->spriteName = spriteName;
    sprite->size = MapSprites::worldSize(spriteName);
    sprite->flipX = object.flipX;
    sprite->flipY = object.flipY;
    iso->setInitialPositionAndSize(object.position, object.size);
    if (iso->colliderType != IsoTransform::ColliderType::NoCollider) {
        // Fetched and updated only after sprite, flips, position and size are set, so the update
        // can work with their final values.
        iso->getCollider();
        iso->updateCollider();
    }
    // This link marks the object as drawn for the test at the top, and createEditingArrow needs it
    // to find the node.
    object.objectTransform = iso;

    if (clickable) {
        auto* action = node->addComponent<ClickAction>();
        action->defaultAnimationAction = object.clickAction->defaultAnimationAction;
        action->customAnimationAction = object.clickAction->customAnimationAction;
        action->clickSound = object.clickAction->clickSound;
        action->clickParticleSystem = object.clickAction->clickParticleSystem;
        action->myObj = &object;
        action->tweens = tweenManager;
        engine::Ref<WorldRenderer> self = this;
        action->clickHandler = [self](SerObject& clicked, ClickActionCategory category) {
            if (WorldRenderer* renderer = self.get()) renderer->heroesController().onObjectClick(clicked, category);
        };
        // A bare pointer, valid only as long as the world copy or drawnClickActionObjects keeps
        // the object alive; the handlers must not outlive both.
        SerObject* target = &object;
        iso->longClickHandler = [self, target](IsoTransform& transform) {
            return self && self->onLongClick(*target, transform);
        };
        iso->touchStartHandler = [self, target](IsoTransform& transform) {
            return self && self->onTouchStart(*target, transform);
        };
        iso->touchEndHandler = [self, target](IsoTransform& transform) {
            return self && self->onTouchEnd(*target, transform);
        };
        // Only ids above 0 are indexed. If two objects share an id, the one drawn later takes the
        // entry.
        if (object.clickAction->autoId > 0) drawnClickActionObjects[object.clickAction->autoId] = objectPtr;
    }

    if (object.spriteAnimation) {
        auto* animation = node->addComponent<MapSpriteAnimation>();
        animation->FPS = object.spriteAnimation->FPS;
        animation->visibleInStates = object.spriteAnimation->states;
        for (const std::string& frame : object.spriteAnimation->sprites)
            animation->sprites.push_back(MapSprites::resolve(frame));
        if (currentState) animation->setState(*currentState);
        object.spriteAnimationRenderer = animation;
    }
    // The building comes last, when the node already has its sprite, click action and animation.
    if (object.building) attachBuilding(object);
}

void WorldRenderer::attachBuilding(SerObject& object) {
    switch (object.building->type) {
        case MapBuildingType::MultipleRewardedVideo:
            BuildingBase::attachBuilding<MultipleRewardedVideoBuilding>(object, *this);
            break;
        case MapBuildingType::DecorDailyBonusOffer:
            BuildingBase::attachBuilding<DecorDailyBonusOfferBuilding>(object, *this);
            break;
        case MapBuildingType::DailyBonusEventBuilding:
            BuildingBase::attachBuilding<DailyBonusEventBuilding>(object, *this);
            break;
        default:
            // Types without a case above go to EventBuildings, so a new type needs either a case
            // here or support there.
            EventBuildings::attach(object.building->type, object, *this);
            break;
    }
}

void WorldRenderer::finishGroupDrawing(SerGroup& group, const std::optional<TransitionConfig>& config) {
    TransitionConfig shown =
        config.value_or(simpleTransition(AnimationType::NoAnimation, TransitionConfig::RedrawMode::Redraw));
    // Forced even if the caller asked for a redraw, since the content has just been drawn; the
    // caller's animation type is kept.
    shown.redrawMode = TransitionConfig::RedrawMode::Skip;
    GroupTransitions::ensureVisible(group, shown, stage_);
}

void WorldRenderer::finishWorldDrawing(SerWorld& drawnWorld) {
    if (input && drawnWorld.cameraBorder) input->setCameraBorders(*drawnWorld.cameraBorder);
    // The day is applied to the tree as a whole, so it has to wait until the groups are drawn.
    if (mainTasksController) setDayId(mainTasksController->getCurrentDayId());
}

void WorldRenderer::setDayId(int day) {
    // The same day again does nothing. destroyWorld puts day_id back to -1, so a new world gets
    // its day even when the number has not changed.
    if (day == day_id) return;
    day_id = day;
    if (world && world->root) GroupTransitions::setDayId(*world->root, day, stage_);
    if (input) input->setDay(day);
}

SerGroup* WorldRenderer::getStateGroup(const std::string& id) {
    if (!world) return nullptr;
    const auto found = world->stateGroups.find(id);
    if (found == world->stateGroups.end() || !found->second) return nullptr;
    // Looking a group up also draws it, with its parent when needed, so that callers can place
    // something over it. The drawing may be refused, for instance by an opened lock; the group is
    // returned all the same, perhaps without a node.
    drawGroup(*found->second, std::nullopt);
    return found->second.get();
}

// A plain lookup: unlike getStateGroup it draws nothing, so the object may have no node.
SerObject* WorldRenderer::getIsoById(const std::string& id) const {
    if (!world) return nullptr;
    const auto found = world->idObjects.find(id);
    return found == world->idObjects.end() ? nullptr : found->second.get();
}

SerObject* WorldRenderer::getDrawnClickActionObject(int id) const {
    const auto found = drawnClickActionObjects.find(id);
    return found == drawnClickActionObjects.end() ? nullptr : found->second.get();
}

IWorldHeroes& WorldRenderer::heroesController() {
    if (!heroesController_) {
        // Stored before init runs, so a call back into heroesController() from init finds this one
        // and does not make another.
        heroesController_ = WorldHeroesFactory::create(*this);
        heroesController_->init();
    }
    return *heroesController_;
}

void WorldRenderer::drawCloudLocks() {
    if (!worldStatePrivate_ || !worldStatePrivate_->isWorldUIAllowed() || !world || !cloudLocks) return;
    const std::vector<SerGroupPtr> clouds = world->cloudGroups;
    for (const SerGroupPtr& group : clouds) {
        // Groups whose lock is open were left out of the drawing, so they get no lock widget
        // either.
        if (!group->cloudLock || !cloudLocks->isLocked(group->cloudLock->lockId)) continue;
        if (CloudLockViewer* viewer = GroupWidgets::getCloudLockViewer(*group, *this))
            viewer->init(*cloudLocks, group->cloudLock, *group);
    }
}

void WorldRenderer::subscribeToActiveTasks() {
    // The subscription is tied to the context, through which forgetDrawnMap later ends it.
    if (!mainTasksController || !context) return;
    engine::Ref<WorldRenderer> self = this;
    mainTasksController->activeMapTasks().subscribe(
        context.get(),
        [self] {
            if (self) self->setActiveTasks();
        },
        false);
}

// Brings the pins in line with the active tasks, matched by editor id. With pins for 3 and 4 and
// active tasks 4 and 5, pin 3 is removed, pin 4 stays untouched and 5 gets a new one.
void WorldRenderer::setActiveTasks() {
    if (!worldStatePrivate_ || !worldStatePrivate_->isWorldUIAllowed() || !mainTasksController) return;
    const std::shared_ptr<std::vector<IMapTaskPtr>> current = mainTasksController->activeMapTasks().value();
    const std::vector<IMapTaskPtr> tasks = current ? *current : std::vector<IMapTaskPtr>{};
    std::set<std::int32_t> kept;
    for (const IMapTaskPtr& task : tasks) kept.insert(task->tasksEditorId());
    for (auto entry = activePins.begin(); entry != activePins.end();) {
        if (kept.count(entry->first)) {
            ++entry;
            continue;
        }
        if (TaskPinViewer* pin = entry->second.get()) pin->remove();
        // erase returns the following entry, which keeps the loop valid. An entry without a live
        // pin is simply dropped.
        entry = activePins.erase(entry);
    }
    for (const IMapTaskPtr& task : tasks) {
        if (activePins.count(task->tasksEditorId())) continue;
        engine::Ref<TaskPinViewer> pin;
        if (task->groupId()) {
            if (SerGroup* group = getStateGroup(*task->groupId())) {
                pin = GroupWidgets::getNewPinViewer(*group, *task, *this);
                if (pin) pin->init(mergeTableController, *mainTasksController, task, *group);
            }
        }
        // Stored even when no pin was made, so that a task without a group is not tried again at
        // each change.
        activePins[task->tasksEditorId()] = pin;
    }
}

void WorldRenderer::setInitialCameraPosition(WorldTaskController* controller) {
    if (!controller || !input) return;
    // Picks the first task whose state group exists in this world, and draws that group on the way
    // through getStateGroup.
    const auto firstOnMap =
        [this](const std::shared_ptr<std::vector<IMapTaskPtr>>& tasks) -> std::pair<IMapTaskPtr, SerGroup*> {
        if (!tasks) return {nullptr, nullptr};
        for (const IMapTaskPtr& task : *tasks) {
            if (!task || !task->groupId()) continue;
            if (SerGroup* group = getStateGroup(*task->groupId())) return {task, group};
        }
        return {nullptr, nullptr};
    };
    // Tasks that can be finished come first, then active ones, then those of the story's first
    // day. If none of them has a group on the map, the camera stays where it is.
    auto [task, group] = firstOnMap(controller->canFinishMapTasks().value());
    if (!task) std::tie(task, group) = firstOnMap(controller->activeMapTasks().value());
    if (!task && !controller->story().days.empty() && controller->story().days.front()) {
        const std::vector<SerTaskPtr>& firstDay = controller->story().days.front()->tasks;
        std::tie(task, group) =
            firstOnMap(std::make_shared<std::vector<IMapTaskPtr>>(firstDay.begin(), firstDay.end()));
    }
    if (!task || !group) return;
    input->setCameraPosition(GroupWidgets::getGroupPosition(*group, *task, *this, 0.0f), false);
}

TaskPinViewer* WorldRenderer::createPinViewer() {
    engine::GameObject* made =
        instantiateWidget(pinViewerTemplate, tasksPinRoot ? &tasksPinRoot->gameObject() : nullptr);
    return made ? made->getComponent<TaskPinViewer>() : nullptr;
}

CloudLockViewer* WorldRenderer::createCloudLockViewer() {
    engine::GameObject* made =
        instantiateWidget(cloudLockViewerTemplate, tasksPinRoot ? &tasksPinRoot->gameObject() : nullptr);
    return made ? made->getComponent<CloudLockViewer>() : nullptr;
}

EditingArrow* WorldRenderer::createEditingArrow() {
    // The arrow hangs on the world UI root itself and so does not need tasksPinRoot.
    engine::GameObject* made = instantiateWidget(editingArrowTemplate, worldUIRoot.get());
    return made ? made->getComponent<EditingArrow>() : nullptr;
}

engine::GameObject* WorldRenderer::instantiateWidget(const std::string& templateName, engine::GameObject* parent) {
    // No widget is made without a parent; the create functions pass the null on, and GroupWidgets
    // handles it.
    if (!parent) return nullptr;
    std::optional<engine::TemplateInstance> made =
        engine::Engine::current().templates().instantiate(templateName, parent);
    return made ? made->root : nullptr;
}

bool WorldRenderer::onLongClick(SerObject& object, IsoTransform& /*transform*/) {
    if (!mainTasksController) return false;
    // The ids run from the object's own group outwards, so an enclosing group can supply the task.
    const SerTaskPtr task = mainTasksController->getChangeVariationTask(statesGroupIdsAbove(object));
    ITaskScriptPlayer* player = TaskScriptPlayerSeam::installed();
    if (!task || !player) return false;
    player->showChangeVariationForTask(task, [] {});
    return true;
}

bool WorldRenderer::onTouchStart(SerObject& object, IsoTransform& /*transform*/) {
    if (!mainTasksController || !TaskScriptPlayerSeam::installed()) return false;
    // The same conditions as in onLongClick, so the arrow appears only where holding on would open
    // the variation choice.
    if (!mainTasksController->getChangeVariationTask(statesGroupIdsAbove(object))) return false;
    GroupWidgets::createEditingArrow(object, *this);
    return true;
}

bool WorldRenderer::onTouchEnd(SerObject& object, IsoTransform& /*transform*/) {
    // Runs without the tests of onTouchStart: an arrow made earlier has to go even if the task has
    // ended since.
    GroupWidgets::removeEditingArrow(object);
    return false;
}

void WorldRenderer::destroyWorld() {
    if (drawn) {
        // The camera lets go first, because what it follows may be among the things destroyed
        // below.
        if (input) input->followTransform(nullptr);
        // The nodes of the tree hang below the root's node and go with it. The link to it lives in
        // the world copy, so this comes before world.reset().
        if (world && world->root && world->root->groupTransform) engine::destroy(world->root->groupTransform.get());
        drawn = false;
        world.reset();
        if (baker) baker->Destroy();
        if (worldUIRoot) {
            for (std::size_t i = 0; i < worldUIRoot->childCount(); ++i) engine::destroy(worldUIRoot->child(i));
        }
        tasksPinRoot.reset();
        day_id = -1;
        forgetDrawnMap();
    }
    // Outside the test, since heroesController() can have made a controller without a drawn world.
    destroyHeroes();
}

// The tables and the task subscription point into the destroyed tree: they go with it.
void WorldRenderer::forgetDrawnMap() {
    activePins.clear();
    drawnClickActionObjects.clear();
    renderedBuildings.clear();
    // The context itself stays on the renderer, and the next draw subscribes through it again.
    if (context) context->unsubscribeAll();
}

void WorldRenderer::destroyHeroes() {
    if (!heroesController_) return;
    heroesController_->destroy();
    heroesController_.reset();
    internalDestroyed_ = true;
}

void WorldRenderer::destroyCompletely() {
    if (input) engine::destroy(&input->gameObject());
    if (worldUIRoot) engine::destroy(worldUIRoot.get());
    engine::destroy(&gameObject());
    destroyHeroes();
}

void WorldRenderer::start() {
    if (IsoInput* camera = input.get()) {
        engine::Ref<WorldRenderer> self = this;
        unhandledClickListener_ = camera->signalUnhadledClick.addListener([self] {
            if (self) self->onUnhandledClick();
        });
    }
}

void WorldRenderer::onEnable() {
    // A second listener would overwrite the stored handle, and the first could then no longer be
    // removed.
    if (listensNewDay_) return;
    engine::Ref<WorldRenderer> self = this;
    newDayListener_ = TaskManager::Instance().signalOnNewDay().addListener([self](std::int32_t day) {
        if (self) self->setDayId(day);
    });
    listensNewDay_ = true;
}

void WorldRenderer::onDisable() {
    if (!listensNewDay_) return;
    TaskManager::Instance().signalOnNewDay().removeListener(newDayListener_);
    listensNewDay_ = false;
}

void WorldRenderer::onDestroy() {
    // The input object may have gone first, and its signal with it; then there is nothing to
    // remove.
    if (IsoInput* camera = input.get()) camera->signalUnhadledClick.removeListener(unhandledClickListener_);
}

void WorldRenderer::lateUpdate() {
    updateWorldUIPlacement();
}

void WorldRenderer::updateWorldUIPlacement() {
    IsoInput* camera = input.get();
    engine::GameObject* uiObject = worldUIRoot.get();
    if (!camera || !uiObject) return;
    const ui::UiRoot* uiRoot = ui::UiRoot::of(*uiObject);
    const render::RectF view = camera->getCameraSize();
    // A view without height would lead to a division by zero below; the old placement stays
    // instead.
    if (!uiRoot || view.height <= 0.0f) return;
    const float screenHeight = static_cast<float>(uiRoot->screenSize().height);
    // Makes a world unit in the UI as large as on the screen: a screen height of 1000, a view
    // height of 10 and 2 pixels per UI unit give 1000 / 10 / 2 = 50.
    const float scale = screenHeight / view.height / uiRoot->pixelsPerUnit();
    const float centreX = view.x + view.width / 2.0f;
    const float centreY = view.y + view.height / 2.0f;
    engine::Transform& placement = uiObject->transform();
    placement.setLocalScale({scale, scale, 1.0f});
    // Puts the view's centre on the UI origin: with a centre at x 10 and a scale of 50 the root
    // moves to -500, and a widget at 10 lands at 10 * 50 - 500 = 0.
    placement.setLocalPosition({-centreX * scale, -centreY * scale, placement.localPosition().z});
}

}  // namespace bw
