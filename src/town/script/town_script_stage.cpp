/*
 * Gives task scripts and big dialogues their access to the running town: map view, characters,
 * camera, dialogue viewers, sound, decor choice and task reports. The links are refs, so targets
 * are looked up anew and may have gone; waits, camera moves and big dialogues then call their
 * callback at once, so that a script moves on. Map work goes through liveRenderer(), which treats
 * a destroyed map view as none, while approvals and decor edits use the linked view directly. The
 * stage also remembers blocked routes, the running decor route and the characters lent to
 * dialogues.
 */
#include "town/script/town_script_stage.h"

#include "core/ticker/each_second.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"
#include "record/pending/api_pending_actions.h"
#include "screens/story/dialogues/floating_dialog_viewer.h"
#include "screens/story/dialogues/main_dialog_viewer.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/scenes/game_scene.h"
#include "shell/sound/sound_manager.h"
#include "town/characters/controller/world_heros_controller.h"
#include "town/characters/hero/hero3d.h"
#include "town/map/camera/iso_input.h"
#include "town/map/data/ser_group.h"
#include "town/map/groups/group_transitions.h"
#include "town/map/iso/isometric.h"
#include "town/map/map_config.h"
#include "town/map/render/world_renderer.h"
#include "town/map/world_holder.h"
#include "town/script/some_time_later_viewer.h"
#include "town/script/tasks_action_viewer.h"
#include "town/script/town_script_hero.h"
#include "town/script/town_script_hooks.h"

namespace bw {

TownScriptStage::TownScriptStage(Links links) : links_(std::move(links)) {}

// The dialogue viewer holds a bare pointer to this stage, so it is cleared here; the comparison
// leaves alone a viewer that another stage has claimed.
TownScriptStage::~TownScriptStage() {
    if (MainDialogViewer* viewer = mainDialogs_.get(); viewer && viewer->worldRenderer == this) {
        viewer->worldRenderer = nullptr;
    }
}

// Searches the scene until a viewer is found, then reuses it, and searches again if that one has
// gone. A viewer with no stage gets this one, which is how it reaches the map; one already claimed
// keeps its stage.
MainDialogViewer* TownScriptStage::mainDialogViewer() {
    if (!mainDialogs_) {
        engine::GameObject* root = links_.sceneRoot.get();
        mainDialogs_ = root ? root->getComponentInChildren<MainDialogViewer>(true) : nullptr;
    }
    MainDialogViewer* viewer = mainDialogs_.get();
    if (viewer && !viewer->worldRenderer) viewer->worldRenderer = this;
    return viewer;
}

FloatingDialogViewer* TownScriptStage::floatingDialogViewer() {
    if (!floatingDialogs_) {
        engine::GameObject* root = links_.sceneRoot.get();
        floatingDialogs_ = root ? root->getComponentInChildren<FloatingDialogViewer>(true) : nullptr;
    }
    return floatingDialogs_.get();
}

bool TownScriptStage::isMapDestroyed() const {
    return liveRenderer() == nullptr;
}

// The flag keeps blocks and unblocks paired: two calls here followed by one unblockRoutes() block
// the scene once and unblock it once. With no scene the flag stays false, so the later unblock
// does nothing.
void TownScriptStage::blockRoutes() {
    GameScene* scene = links_.parentScene.get();
    if (!scene || routesBlocked_) return;
    routesBlocked_ = true;
    scene->blockInGameRoutes();
}

void TownScriptStage::unblockRoutes() {
    if (!std::exchange(routesBlocked_, false)) return;
    if (GameScene* scene = links_.parentScene.get()) scene->unblockInGameRoutes();
}

// Reaches the characters through the map view's own controller, while hero() and hideHero() use
// the one from TownScriptHooks, which may be missing.
void TownScriptStage::pauseHeroes() {
    if (WorldRenderer* renderer = liveRenderer()) renderer->heroesController().pauseHeroesAnimations();
}

void TownScriptStage::resumeHeroes() {
    if (WorldRenderer* renderer = liveRenderer()) renderer->heroesController().resumeHeroesAnimations();
}

void TownScriptStage::hideAllHeroes() {
    if (WorldRenderer* renderer = liveRenderer()) renderer->heroesController().hideAllHeroes();
}

void TownScriptStage::showAllHeroes() {
    if (WorldRenderer* renderer = liveRenderer()) renderer->heroesController().showAllHeroes();
}

void TownScriptStage::stopFloatingDialogs(float seconds) {
    if (FloatingDialogViewer* bubbles = floatingDialogViewer()) bubbles->stopDialogs(seconds);
}

void TownScriptStage::setTemporaryZoom(float level) {
    WorldRenderer* renderer = liveRenderer();
    if (IsoInput* input = renderer ? renderer->input.get() : nullptr) input->setTemporaryZoomLevel(level);
}

void TownScriptStage::removeTemporaryZoom() {
    WorldRenderer* renderer = liveRenderer();
    if (IsoInput* input = renderer ? renderer->input.get() : nullptr) input->removeTemporaryZoomLevel();
}

// A static call that needs no map view, so a script cut short by the view's end can still give
// input back.
void TownScriptStage::setInputIgnored(bool ignored) {
    IsoInput::setIgnoreInput(ignored);
}

void TownScriptStage::setTaskPinsVisible(bool visible) {
    WorldRenderer* renderer = liveRenderer();
    if (ui::Widget* pins = renderer ? renderer->tasksPinRoot.get() : nullptr) pins->gameObject().setActive(visible);
}

void TownScriptStage::setPanelVisible(bool visible) {
    if (ui::Panel* panel = links_.panel.get()) panel->gameObject().setActive(visible);
}

void TownScriptStage::setPanelDepth(int depth) {
    if (ui::Panel* panel = links_.panel.get()) panel->setDepth(depth);
    SomeTimeLaterViewer* overlay = links_.overlay.get();
    if (ui::Panel* panel = overlay ? overlay->panel.get() : nullptr) panel->setDepth(depth);
}

// Asks first, so that a save request doesn't reach for an instance that can't be built.
void TownScriptStage::forceSavePendingActions() {
    if (ApiPendingActions::canBuildInstance()) ApiPendingActions::Instance().forceSaveToStorage();
}

// Makes a new wrapper on each call, so two results for one id are different objects driving the
// same character. Null when the character or the controller is missing.
std::shared_ptr<IScriptHero> TownScriptStage::hero(const std::string& id) {
    WorldHerosController* heroes = heroesController();
    return townHero(heroes ? heroes->getHero(id) : nullptr);
}

void TownScriptStage::hideHero(const std::string& id) {
    if (WorldHerosController* heroes = heroesController()) heroes->hideHero(id);
}

std::optional<engine::Vector3> TownScriptStage::vertexIsoPosition(const std::string& trackId) {
    WorldRenderer* renderer = liveRenderer();
    Graph* graph = renderer && renderer->world ? renderer->world->graph.get() : nullptr;
    const GraphVertexPtr vertex = graph ? graph->getVertexByTrackId(trackId) : nullptr;
    if (!vertex) return std::nullopt;
    return vertex->position;
}

SerObjectPtr TownScriptStage::mapObject(const std::string& isoId) {
    WorldRenderer* renderer = liveRenderer();
    if (!renderer || !renderer->world) return nullptr;
    const auto found = renderer->world->idObjects.find(isoId);
    return found == renderer->world->idObjects.end() ? nullptr : found->second;
}

SerTaskPtr TownScriptStage::storyTask(std::int32_t tasksEditorId) {
    return getTaskById(tasksEditorId);
}

const SerDialog* TownScriptStage::dialog(const std::string& id) {
    const SerAllDialogsPtr dialogs = WorldHolder::Instance().dialogs();
    return dialogs ? dialogs->getDialog(id) : nullptr;
}

void TownScriptStage::stopFollowing() {
    WorldRenderer* renderer = liveRenderer();
    if (IsoInput* input = renderer ? renderer->input.get() : nullptr) input->followTransform(nullptr);
}

void TownScriptStage::catchUpFollow() {
    WorldRenderer* renderer = liveRenderer();
    if (IsoInput* input = renderer ? renderer->input.get() : nullptr) input->updateFollow(true);
}

void TownScriptStage::moveCamera(engine::Vector3 screenPosition, CallbackVoid arrived) {
    WorldRenderer* renderer = liveRenderer();
    IsoInput* input = renderer ? renderer->input.get() : nullptr;
    // Without a camera there is nothing to wait for, so `arrived` runs before this returns.
    if (!input) {
        arrived();
        return;
    }
    input->setCameraPosition(screenPosition, true, std::move(arrived));
}

bool TownScriptStage::hasStateGroup(const std::string& groupId) {
    WorldRenderer* renderer = liveRenderer();
    return renderer && renderer->getStateGroup(groupId) != nullptr;
}

// The group's centre is in iso coordinates while moveCamera() wants a screen position, hence the
// conversion. vertexIsoPosition(), by contrast, returns its value unconverted.
std::optional<engine::Vector3> TownScriptStage::groupScreenCenter(const std::string& groupId) {
    WorldRenderer* renderer = liveRenderer();
    SerGroup* group = renderer ? renderer->getStateGroup(groupId) : nullptr;
    if (!group) return std::nullopt;
    return Isometric::IsoToScreen(group->getGroupCenter());
}

std::optional<std::string> TownScriptStage::groupState(const std::string& groupId) {
    WorldRenderer* renderer = liveRenderer();
    SerGroup* group = renderer ? renderer->getStateGroup(groupId) : nullptr;
    if (!group) return std::nullopt;
    return group->currentState;
}

void TownScriptStage::transitGroup(const std::string& groupId, const std::string& stateId,
                                   const TransitionConfig& config) {
    WorldRenderer* renderer = liveRenderer();
    if (SerGroup* group = renderer ? renderer->getStateGroup(groupId) : nullptr) {
        GroupTransitions::transitToState(*group, stateId, config, renderer->groupStage());
    }
}

void TownScriptStage::playChangeStateSound() {
    if (!links_.soundChangeState.empty()) SoundManager::playEffect(audio::clipNamed(links_.soundChangeState));
}

void TownScriptStage::startBigDialog(const SerDialog& dialog, CallbackSuccess done) {
    MainDialogViewer* viewer = mainDialogViewer();
    if (!viewer) {
        engine::Log::warning("No big dialogue viewer for " + dialog.id);
        done(false);
        return;
    }
    viewer->startDialog(dialog, std::move(done));
}

// Without a host the wait is skipped altogether: `done` runs inside this call, whatever the number
// of seconds.
void TownScriptStage::wait(float seconds, CallbackVoid done) {
    engine::Component* host = links_.host.get();
    if (!host) {
        done();
        return;
    }
    EachSecond::waitSecondsInObject(*host, seconds, std::move(done));
}

ISomeTimeLaterOverlay* TownScriptStage::someTimeLater() {
    return links_.overlay.get();
}

// Sends a holiday task to the holiday route and any other to the strip pop-up. If the group, the
// holiday hook or the pop-up is missing, `done` runs at once and `save` is never called, so the
// script goes on with nothing chosen. The caller therefore can't take `done` as proof of a choice.
void TownScriptStage::chooseDecor(const SerTaskPtr& task, const SerTaskAction& step, TaskPricingMode pricingMode,
                                  SaveState save, CallbackVoid done) {
    WorldRenderer* renderer = liveRenderer();
    SerGroup* group = renderer && task->groupId() ? renderer->getStateGroup(*task->groupId()) : nullptr;
    if (!group) {
        done();
        return;
    }
    const TownScriptHooks::DecorChoice& hooks = TownScriptHooks::decorChoice();
    ChooseDecorRouteBase::Params params;
    params.group = hooks.group ? hooks.group(*renderer, *group) : nullptr;
    params.task = task;
    params.variants = step;
    params.pricingMode = pricingMode;
    params.worldTaskController = renderer->mainTasksController;
    params.disablePreviewAnimation = step.disabledAnimation();
    params.saveStateCallback = std::move(save);
    // Any pricing mode other than FirstChoice counts as an edit, and this flag is passed to the
    // holiday route alone.
    const bool editMode = pricingMode != TaskPricingMode::FirstChoice;
    if (TaskManager::isHolidayTask(*task)) {
        const TownScriptHooks::HolidayDecorChoice& holiday = TownScriptHooks::holidayDecorChoice();
        if (!holiday) {
            engine::Log::warning("No holiday decor route for task " + task->taskId());
            done();
            return;
        }
        holiday(std::move(params), editMode, std::move(done));
        return;
    }
    if (!hooks.popUp) {
        engine::Log::warning("No decor choice pop-up for task " + task->taskId());
        done();
        return;
    }
    // The route is kept in a slot that the callback holds weakly. If the stage has gone before the
    // choice ends, the lock fails, the reset is skipped and `done` still runs.
    auto finished = [slot = std::weak_ptr(activeRoute_), done = std::move(done)] {
        if (const auto route = slot.lock()) route->reset();
        done();
    };
    *activeRoute_ = ChooseDecorRoute::startChooseDecore(std::move(params), std::move(finished), hooks.popUp);
}

// Uses the linked view without the isDestroyed() test, so an approval can still go out after the
// map is destroyed, as long as the view object exists. False covers both a refusal by the
// controller and a missing controller; the latter is logged here.
bool TownScriptStage::approveTask(const SerTask& task, std::int32_t serverId) {
    WorldRenderer* renderer = links_.renderer.get();
    WorldTaskController* tasks = renderer ? renderer->mainTasksController : nullptr;
    if (!tasks) {
        engine::Log::error("No task controller to approve task " + task.taskId());
        return false;
    }
    return tasks->finishTask(task, serverId);
}

bool TownScriptStage::editDecor(const SerTask& task, std::int32_t serverId) {
    WorldRenderer* renderer = links_.renderer.get();
    WorldTaskController* tasks = renderer ? renderer->mainTasksController : nullptr;
    if (!tasks) {
        engine::Log::error("No task controller to edit the decor of task " + task.taskId());
        return false;
    }
    return tasks->editDecor(task.tasksEditorId(), serverId);
}

// The caller gets a bare pointer, so dialogHeroes_ keeps the wrapper alive. It stays good until
// the next call with the same id, which replaces or erases the entry; don't hold it across
// lookups.
IDialogMapHero* TownScriptStage::getVisibleHero(const std::string& id) {
    WorldHerosController* heroes = heroesController();
    const std::shared_ptr<TownScriptHero> hero = townHero(heroes ? heroes->getVisibleHero(id) : nullptr);
    if (!hero) {
        dialogHeroes_.erase(id);
        return nullptr;
    }
    dialogHeroes_[id] = hero;
    return hero.get();
}

// Reports success whenever the step calls back: the shared handler's callback carries no result,
// so a failed action looks the same as a finished one.
void TownScriptStage::heroAction(const SerTaskAction& step, CallbackSuccess done) {
    TasksActionViewer::heroAction(*this, step, [done = std::move(done)] { done(true); });
}

void TownScriptStage::rotateTo(const SerTaskAction& step, CallbackSuccess done) {
    TasksActionViewer::rotateTo(*this, step, [done = std::move(done)] { done(true); });
}

// Falls back to the TaskManager's main tasks when the linked view or its controller is missing, so
// story tasks can be found without a map.
SerTaskPtr TownScriptStage::getTaskById(std::int32_t id) const {
    WorldRenderer* renderer = links_.renderer.get();
    WorldTaskController* tasks = renderer ? renderer->mainTasksController : nullptr;
    if (!tasks && TaskManager::hasInstance()) tasks = TaskManager::Instance().mainTasks();
    return tasks ? tasks->getTaskById(id) : nullptr;
}

// Without a map config the icon's own name serves as the sprite name.
std::string TownScriptStage::taskIconSprite(const SerTask& task) const {
    const MapConfig* config = MapConfig::Instance();
    return config ? config->tasks.getValue(task.icon()) : task.icon();
}

// The gate for map access: a view can be destroyed while its object still exists, and callers then
// see null just as if it had gone.
WorldRenderer* TownScriptStage::liveRenderer() const {
    WorldRenderer* renderer = links_.renderer.get();
    return renderer && !renderer->isDestroyed() ? renderer : nullptr;
}

WorldHerosController* TownScriptStage::heroesController() const {
    WorldRenderer* renderer = liveRenderer();
    return renderer ? TownScriptHooks::heroesOf(*renderer) : nullptr;
}

// With no graph the wrapper still turns and acts, but walkToVertex() answers false and
// placeOnVertex() does nothing.
std::shared_ptr<TownScriptHero> TownScriptStage::townHero(Hero3D* hero) {
    if (!hero) return nullptr;
    WorldRenderer* renderer = liveRenderer();
    WorldHerosController* heroes = heroesController();
    Graph* graph = heroes ? heroes->getGraph() : nullptr;
    return std::make_shared<TownScriptHero>(*hero, graph, renderer ? renderer->input : engine::Ref<IsoInput>{},
                                            engine::Ref<FloatingDialogViewer>(floatingDialogViewer()));
}

}  // namespace bw
