/*
 * Builds the town's big and small dialogue viewers, ties them to the map camera and starts
 * dialogues in them by id. create() does the wiring and fills the current slot, start() installs
 * the town as the floating-dialogue seam, and onDestroy() withdraws both. The viewers' signals are
 * passed on through the town's own, so the scene listens to one object. Decor choices also start
 * here, because the town knows the scene and the map renderer they need.
 */
#include "town/map/town_scene/town_dialogues.h"

#include "game/story/dialogs/ser_all_dialogs.h"
#include "game/story/dialogues/dialog_heroes_holder.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "screens/story/decor/choose_decor_pop_up.h"
#include "screens/story/dialogues/floating_dialog_viewer.h"
#include "screens/story/dialogues/floating_dialog_viewer_layout.h"
#include "screens/story/dialogues/main_dialog_viewer.h"
#include "screens/story/dialogues/main_dialog_viewer_layout.h"
#include "town/map/choose_level_scene.h"
#include "town/map/render/world_renderer.h"
#include "town/map/town_scene/map_decor_group.h"
#include "town/map/town_scene/town_bubble_camera.h"
#include "town/map/world_holder.h"

namespace bw {
namespace {

// One slot serves the whole process, and a later create() overwrites it, so it names the town
// created last.
engine::Ref<TownDialogues>& currentSlot() {
    // The current one: set while it lives.
    static engine::Ref<TownDialogues> current;
    return current;
}

const SerDialog* findDialog(const std::string& id) {
    const SerAllDialogsPtr dialogs = WorldHolder::Instance().dialogs();
    const SerDialog* dialog = dialogs ? dialogs->getDialog(id) : nullptr;
    if (!dialog) engine::Log::warning("[TownDialogues] No dialog " + id);
    return dialog;
}

}  // namespace

ITownDialogViewer* TownDialogues::create(engine::GameObject& sceneRoot) {
    // Heroes are set only while the holder has none, so a set put there earlier is kept. Without
    // loaded dialogues the holder simply stays empty.
    if (!MDialogHerosHolder::Instance().hasHeroes()) {
        if (const SerAllDialogsPtr dialogs = WorldHolder::Instance().dialogs())
            MDialogHerosHolder::Instance().setHeroes(MDialogHerosHolder::gameHeroes(*dialogs));
    }
    engine::GameObject* object = engine::GameObject::create("TownDialogues", &sceneRoot);
    auto* town = object->addComponent<TownDialogues>();
    // The bubble draws below the big dialogue, so the bubble's layer goes first.
    FloatingDialogViewer& floating = buildFloatingDialogViewer(*object);
    MainDialogViewer& main = buildMainDialogViewer(*object);
    town->floating_ = &floating;
    town->main_ = &main;
    ChooseLevelScene* scene = sceneRoot.getComponent<ChooseLevelScene>();
    town->scene_ = scene;
    // A missing scene, renderer or input does not stop the creation: the viewers still work as
    // built, only without a bubble camera from here.
    if (WorldRenderer* renderer = scene ? scene->worldRenderer.get() : nullptr) {
        town->renderer_ = renderer;
        if (IsoInput* input = renderer->input.get()) {
            // The town owns the camera and gives the viewer just its address, so camera_ must stay
            // in place for as long as the viewer may use it.
            town->camera_ = std::make_unique<TownBubbleCamera>(*input, sceneRoot);
            floating.input = town->camera_.get();
        }
    }
    // The listeners hold a reference rather than the bare pointer and check it on each signal, so
    // a signal raised after the town has gone does nothing. The bool of the viewer's signal is
    // dropped on the way.
    const engine::Ref<TownDialogues> self(town);
    main.signalOnDialogStarted.addListener([self](bool) {
        if (TownDialogues* owner = self.get()) owner->started_.invoke();
    });
    main.signalOnDialogFinished.addListener([self](bool) {
        if (TownDialogues* owner = self.get()) owner->finished_.invoke();
    });
    currentSlot() = town;
    return town;
}

TownDialogues* TownDialogues::current() {
    return currentSlot().get();
}

void TownDialogues::start() {
    FloatingDialogsSeam::install(this);
}

void TownDialogues::onDestroy() {
    // Both slots are compared with this before they are cleared, because a new town may have
    // filled them before the old one is destroyed, and the old one must not remove it.
    if (FloatingDialogsSeam::installed() == this) FloatingDialogsSeam::install(nullptr);
    if (currentSlot().get() == this) currentSlot() = nullptr;
}

void TownDialogues::setDepth(int depth) {
    if (MainDialogViewer* viewer = main_.get()) viewer->setDepth(depth);
    // The bubble stays one step below the big dialogue: a depth of 10 gives 10 to the main viewer
    // and 9 to the bubble.
    if (FloatingDialogViewer* viewer = floating_.get()) viewer->setDepth(depth - 1);
}

// Only the bubble is stopped, with its smooth hiding time; a big dialogue keeps running.
void TownDialogues::stopAllDialogs() {
    if (FloatingDialogViewer* viewer = floating_.get())
        viewer->stopDialogs(FloatingDialogViewer::SMOOTH_HIDING_DURATION);
}

void TownDialogues::showBigDialog(const std::string& dialogId, IDialogMap& map, CallbackSuccess done) {
    MainDialogViewer* viewer = main_.get();
    // A missing viewer and an unknown id take the same way out, but only the unknown id logs a
    // warning. The callback is told false at once, so a waiting caller is not left hanging.
    const SerDialog* dialog = viewer ? findDialog(dialogId) : nullptr;
    if (!dialog) {
        if (done) done(false);
        return;
    }
    viewer->showDialog(*dialog, map, std::move(done));
}

void TownDialogues::showSmallDialog(const std::string& dialogId, std::shared_ptr<IDialogFollowTarget> follow,
                                    CallbackSuccess done) {
    FloatingDialogViewer* viewer = floating_.get();
    const SerDialog* dialog = viewer ? findDialog(dialogId) : nullptr;
    if (!dialog) {
        if (done) done(false);
        return;
    }
    viewer->startDialog(*dialog, std::move(follow), std::move(done));
}

std::shared_ptr<IDecorMapGroup> TownDialogues::decorGroup(const SerTask& task) {
    WorldRenderer* renderer = renderer_.get();
    // The group is checked now so that callers can test for null, yet MapDecorGroup keeps only the
    // id and looks the group up again on each use.
    if (!renderer || !task.groupId() || !renderer->getStateGroup(*task.groupId())) return nullptr;
    return std::make_shared<MapDecorGroup>(*renderer, *task.groupId());
}

std::shared_ptr<ChooseDecorRoute> TownDialogues::startChooseDecor(ChooseDecorRouteBase::Params args,
                                                                  CallbackVoid callback) {
    // A group supplied by the caller wins over the lookup. Without a task there is nothing to look
    // up, and the check below ends the call.
    if (!args.group && args.task) args.group = decorGroup(*args.task);
    if (!args.group || !args.task || !args.worldTaskController) {
        engine::Log::warning("[TownDialogues] No decor choice without the task's group on the map");
        // Running the callback here lets the caller's flow go on although no choice opened; the
        // null route tells that case apart.
        if (callback) callback();
        return nullptr;
    }
    return ChooseDecorPopUp::startChooseDecor(scene_.get(), std::move(args), std::move(callback));
}

}  // namespace bw
