/*
 * Swaps the live map for a still picture by polling: each update compares the number of pop-ups
 * that want a snapshot with isSnapshotCreated. Creation runs from addSnapshot through takeSnapshot
 * to the handler's callback onSnapshotRendered, and a short delay later the camera is configured
 * and the flags flip. Removal is planned with a delay and its conditions are checked again when it
 * is due. isAddSnapshotRunning and removalPlanned_ keep the polling from starting the same work
 * twice.
 */
#include "town/map/widgets/snapshot_panel.h"

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/runtime_sprite.h"
#include "platform/ui/texture.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_anchors.h"
#include "shell/popups/pop_up.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/views/snapshot_handler.h"
#include "town/map/camera/iso_input.h"
#include "town/map/render/world_renderer.h"
#include "town/map/seams/task_script_player.h"
#include "town/map/seams/world_heroes.h"

namespace bw {
namespace {

bool isScriptPlaying() {
    const ITaskScriptPlayer* player = TaskScriptPlayerSeam::installed();
    return player && player->isTaskRunning();
}

}  // namespace

Vector2 SnapshotPanel::panelSize() {
    if (!viewSizeKnown_) {
        if (const ui::UiSystem* system = ui::UiSystem::tryCurrent()) {
            const render::PixelSize screen = system->screenSize();
            measuredSize_ = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
            // Stays false while either side is zero, so the next call measures again; once both
            // are positive the stored size is returned from then on.
            viewSizeKnown_ = screen.width > 0 && screen.height > 0;
        }
    }
    return measuredSize_;
}

void SnapshotPanel::start() {
    if (ui::Panel* panel = snapshotPanel.get()) panel->setDepth(0);
    // Called for its caching alone; the result is not needed yet.
    panelSize();
}

bool SnapshotPanel::canCreateSnapshot() const {
    return PopUp::PopUpsWithSnapshotsNumber() > 0 && !isSnapshotCreated && !isScriptPlaying();
}

bool SnapshotPanel::canRemoveSnapshot() const {
    return PopUp::PopUpsWithSnapshotsNumber() == 0 && isSnapshotCreated;
}

void SnapshotPanel::update() {
    // isSnapshotCreated turns true only after the camera delay, so canCreateSnapshot can stay true
    // for many updates; the running flag keeps them from starting a second snapshot.
    if (canCreateSnapshot() && !isAddSnapshotRunning) {
        addSnapshot();
    } else if (canRemoveSnapshot()) {
        planRemoval();
    }
}

void SnapshotPanel::addSnapshot() {
    if (isAddSnapshotRunning) return;
    isAddSnapshotRunning = true;
    takeSnapshot();
}

// One removal at a time: a plan made while one is pending would find the same state when it comes.
void SnapshotPanel::planRemoval() {
    UTweenManager* manager = tween.get();
    if (removalPlanned_ || !manager) return;
    removalPlanned_ = true;
    engine::Ref<SnapshotPanel> self = this;
    manager->delayTime(PAUSE_BEFORE_SNAPSHOT_REMOVE, [self] {
        SnapshotPanel* panel = self.get();
        if (!panel) return;
        // Cleared before the check, so that a removal refused now can be planned again by a later
        // update.
        panel->removalPlanned_ = false;
        // The pause gives the state time to change: if one pop-up closes and another that wants a
        // snapshot opens within 0.3 s, the count is above zero again and the picture stays.
        if (panel->canRemoveSnapshot() && !panel->isAddSnapshotRunning) panel->removeSnapshot();
    });
}

void SnapshotPanel::takeSnapshot() {
    SnapshotHandler* handler = snapshotHandler.get();
    if (!handler || !texture || !snapshotPanel) return;
    if (auto* anchors = snapshotPanel->gameObject().getComponent<ui::WidgetAnchors>()) anchors->updateAnchors();
    const Vector2 size = panelSize();
    // The characters are paused and hidden before the picture is requested; removeSnapshot undoes
    // the two steps in reverse order.
    if (WorldRenderer* renderer = worldRenderer.get()) {
        renderer->heroesController().pauseHeroesAnimations();
        renderer->heroesController().hideAllHeroes();
    }
    if (IFloatingDialogs* dialogs = FloatingDialogsSeam::installed()) dialogs->stopAllDialogs();
    engine::Ref<SnapshotPanel> self = this;
    handler->takeSnapshot(size, [self] {
        if (self) self->onSnapshotRendered();
    });
    if (WorldRenderer* renderer = worldRenderer.get(); renderer && renderer->input)
        renderer->input->stopZoomAnimation();
}

void SnapshotPanel::onSnapshotRendered() {
    SnapshotHandler* handler = snapshotHandler.get();
    ui::Texture* picture = texture.get();
    if (!handler || !picture) return;
    // The picture's object is off while its sprite is replaced and goes back on before its anchors
    // are set.
    picture->gameObject().setActive(false);
    if (ui::UiSystem* system = ui::UiSystem::tryCurrent())
        picture->setTexture(ui::RuntimeSprite::create(system->renderer(), handler->getRenderedSprite(), "MapSnapshot"));
    picture->gameObject().setActive(true);
    auto* anchors = picture->gameObject().getComponent<ui::WidgetAnchors>();
    // Anchors added for an earlier snapshot are found by the lookup above and reused, so repeated
    // snapshots do not pile up components.
    if (!anchors) anchors = picture->gameObject().addComponent<ui::WidgetAnchors>();
    if (snapshotPanel) anchors->setAnchor(&snapshotPanel->gameObject());
    anchors->updateAnchors();

    engine::Ref<SnapshotPanel> self = this;
    // Runs 0.1 s after the picture is switched on, or at once without a tween manager, so the
    // camera is reconfigured only when the picture is already in place. Setting isSnapshotCreated
    // here is what lets update consider a removal.
    const auto cameraOff = [self] {
        SnapshotPanel* panel = self.get();
        if (!panel) return;
        if (SnapshotHandler* camera = panel->snapshotHandler.get()) camera->configureCameraParams();
        panel->isSnapshotCreated = true;
        panel->isAddSnapshotRunning = false;
    };
    if (UTweenManager* manager = tween.get()) {
        manager->delayTime(kPauseBeforeCameraOff, cameraOff);
    } else {
        cameraOff();
    }
}

void SnapshotPanel::removeSnapshot() {
    if (ui::Texture* picture = texture.get()) {
        picture->gameObject().setActive(false);
        picture->setTexture(std::shared_ptr<const ui::RuntimeSprite>{});
    }
    // While a task script runs the characters are left as they are, but the camera is still
    // restored and the flag cleared below.
    if (TaskScriptPlayerSeam::installed() && !isScriptPlaying()) {
        if (WorldRenderer* renderer = worldRenderer.get()) {
            renderer->heroesController().showAllHeroes();
            renderer->heroesController().resumeHeroesAnimations();
        }
    }
    if (SnapshotHandler* handler = snapshotHandler.get()) handler->returnCameraParams();
    isSnapshotCreated = false;
}

}  // namespace bw
