/*
 * Runs a pop-up from creation to destruction. awake checks the new object against the one pending
 * open in PopUpOpening; if it matches, takePlace gives it depth, parent and opener callback, and
 * startContent connects the clicks. A user's close goes through hideInitiated to hide, which lets
 * the frame leave and ends in endHide destroying the object. onDestroy then releases what is still
 * held. The pending record is shared by all pop-ups and also keeps the snapshot count.
 */
#include "shell/popups/pop_up.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/prizes/i_scene_prize_destinations.h"
#include "core/time/server_time_check.h"
#include "core/utils/exception_message.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "shell/popups/i_pop_up_theme.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_holder.h"
#include "shell/popups/pop_up_opening.h"
#include "shell/scenes/game_scene.h"
#include "shell/views/black_overlay.h"

namespace bw {
namespace {

float gameTime() {
    return static_cast<float>(engine::Engine::current().time().time());
}

}  // namespace

PopUp::~PopUp() = default;

GameScene* PopUp::parentScene() const {
    return parentScene_.get();
}

// The comparison is strict: opened at 10.0 s, a pop-up still refuses a click at 11.0 s and takes
// one at 11.5 s, provided the frame has finished appearing.
bool PopUp::canAcceptClicks() const {
    return fullyVisible_ && gameTime() - openTime_ > IGNORE_BLACK_OVERLAY;
}

void PopUp::awake() {
    // Returning early leaves the pending open untouched, so an object already on its way out
    // cannot claim it.
    if (gameObject().isDestroyRequested()) return;
    try {
        onCreated();
    } catch (...) {
        engine::Log::exception(
            fmt::format("PopUp {} failed to open: {}", gameObject().name(), currentExceptionMessage()));
    }
}

void PopUp::onCreated() {
    PopUpOpening::Pending& pending = PopUpOpening::pending();
    // This is the most derived class, and it must equal the planned type exactly: a subclass of it
    // counts as a wrong type. The static_cast in forwardTo relies on that.
    const std::type_index type(typeid(*this));
    if (doNotStartOnInvalidTime() && !isServerTimeValid()) {
        engine::Log::warning("PopUp hidden on invalid time");
        // Only an open planned for this class is answered and cleared; one that waits for another
        // class stays pending.
        if (pending.isScenePending && pending.nextSceneType == type) {
            // Moved out first, so that clearing the record cannot take the callback along.
            PopUpCallback callback = std::exchange(pending.nextCallback, nullptr);
            PopUpOpening::clear(pending);
            PopUpOpening::answerDropped(std::move(callback), gameObject().name() + " refused on invalid time");
        }
        engine::destroy(&gameObject());
        return;
    }
    if (pending.isScenePending) {
        if (pending.nextSceneType == type) {
            takePlace();
        } else {
            engine::Log::error("PopUp of wrong type created");
            engine::destroy(&gameObject());
        }
    } else if (GameScene::activeScene()) {
        // An unrequested pop-up is refused only while a game scene is active. Without one it
        // stays, but takePlace does not run, so it gets no parent and no click listeners.
        engine::Log::error("PopUp without parent");
        engine::destroy(&gameObject());
    }
}

void PopUp::takePlace() {
    PopUpOpening::Pending& pending = PopUpOpening::pending();
    // The open stops being pending before any outside code runs below; a request made from the
    // opener's callback would otherwise be dropped.
    pending.isScenePending = false;
    pending.nextSceneType.reset();
    // One number serves both the panel and the scene layer, which keeps drawing order and layer
    // order in step.
    const std::int32_t depth = GameScene::NextDepth();
    if (ui::Panel* panel = rootPanel()) panel->setDepth(depth);
    setMyDepth(depth);
    GameScene* parent = pending.nextParent.get();
    if (parent) {
        parent->registerPopUp(*this);
        registered_ = true;
    }
    parentScene_ = parent;
    pending.nextParent.reset();
    // Taken first: the opener may ask for the next pop-up from its callback.
    PopUpCallback callback = std::exchange(pending.nextCallback, nullptr);
    increasePopUpsWithSnapshotsNumber();
    if (callback) callback(this);
    // The parent is looked up again because the callback above is free to end the scene.
    if (GameScene* scene = parentScene(); scene && notifySceneWhenOpened()) scene->signalOnPopUpOpened().invoke(*this);
    openTime_ = gameTime();
    startContent();
}

void PopUp::startContent() {
    // The listeners live in other objects' signals, so they hold a Ref and check it instead of
    // relying on this still existing.
    const engine::Ref<PopUp> self(this);
    // The flag is read twice: here it decides whether to listen at all, and at the click it can
    // still veto. Clearing it later works; setting it only after this point has no effect.
    if (BlackOverlay* overlay = blackOverlay.get(); overlay && hideOnBlackOverlayClick) {
        overlay->signalOnClick.addListener([self] {
            PopUp* popUp = self.get();
            if (popUp && popUp->hideOnBlackOverlayClick && popUp->canAcceptClicks()) popUp->hideInitiated();
        });
    }
    if (PopUpBackground* background = popUpBackground.get()) {
        // Unlike the dimming layer, the close button does not ask canAcceptClicks here;
        // hideInitiated does so only when preventQuickClose is true.
        background->signalOnClose.addListener([self] {
            if (PopUp* popUp = self.get()) popUp->hideInitiated();
        });
        background->show();
    }
    // The holder delays its appearance by two frames. This listener is the one place that sets
    // fullyVisible_, so without a holder the base canAcceptClicks stays false.
    if (PopUpHolder* holder = popUpHolder.get()) {
        holder->signalOnMoveInFinished.addListener([self] {
            PopUp* popUp = self.get();
            if (!popUp) return;
            popUp->fullyVisible_ = true;
            popUp->onPopUpFullyVisible();
        });
    }
    // The cast of a null parent gives null, so a pop-up without a parent simply skips this.
    if (auto* destinations = dynamic_cast<IScenePrizeDestinations*>(parentScene())) {
        topPanel_ = destinations->topPanelPrizeDestinations();
    }
}

void PopUp::setTitle(std::string_view title) {
    if (PopUpBackground* background = popUpBackground.get()) background->setTitle(title);
}

void PopUp::hideInitiated() {
    if (preventQuickClose() && !canAcceptClicks()) return;
    if (hideStarted_) return;
    // Asked last, so an override with side effects runs only for a request that passed the other
    // checks.
    if (!tryToClose()) return;
    // hideStarted_ is still false while listeners run; if one calls hide itself, the call below
    // does nothing.
    signalOnClose().invoke();
    hide();
}

void PopUp::hide() {
    if (hideStarted_) return;
    hideStarted_ = true;
    if (GameScene* scene = parentScene(); scene && registered_) {
        // Cleared so that onDestroy does not unregister a second time. The scene is released now,
        // while the frame is still leaving.
        registered_ = false;
        scene->unregisterPopUp(*this);
    }
    if (BlackOverlay* overlay = blackOverlay.get()) overlay->hide();
    if (PopUpBackground* background = popUpBackground.get()) background->hide();
    if (PopUpHolder* holder = popUpHolder.get()) {
        holder->hide([self = engine::Ref<PopUp>(this)] {
            if (PopUp* popUp = self.get()) popUp->endHide();
        });
    } else {
        endHide();
    }
}

void PopUp::endHide() {
    try {
        signalOnHide_.invoke();
    } catch (...) {
        engine::Log::exception(
            fmt::format("PopUp {} hide listener failed: {}", gameObject().name(), currentExceptionMessage()));
        return;
    }
    engine::destroy(&gameObject());
}

void PopUp::onDestroy() {
    // Still registered here means that hide never ran, for example when the object was destroyed
    // directly.
    if (GameScene* scene = parentScene(); scene && registered_) scene->unregisterPopUp(*this);
    registered_ = false;
    parentScene_.reset();
    // Given back here and not in hide, so the pop-up stays counted until its object is gone.
    decreasePopUpsWithSnapshotsNumber();
}

void PopUp::applyTheme(const IPopUpTheme& theme) {
    PopUpHolder* holder = popUpHolder.get();
    // An empty sprite name means the theme has no opinion and the template's picture stays.
    if (const std::string sprite = theme.popUpBackground(); holder && !sprite.empty()) holder->setBackground(sprite);
    if (const std::string sprite = theme.popUpCloseButton(); holder && !sprite.empty()) {
        holder->setCloseButtonBackground(sprite);
    }
    const render::Color color = theme.popUpTitleColor();
    PopUpBackground* background = popUpBackground.get();
    ui::Label* title = background ? background->popUpTitle.get() : nullptr;
    // White stands for no choice, so a theme cannot use it to turn a coloured title white.
    if (title && color != render::Color::white()) title->setColor(color);
}

std::int32_t PopUp::PopUpsWithSnapshotsNumber() {
    return PopUpOpening::pending().popUpsWithSnapshotsNumber;
}

void PopUp::setPopUpsWithSnapshotsNumber(std::int32_t number) {
    // Clamped at zero: storing -1 gives 0.
    PopUpOpening::pending().popUpsWithSnapshotsNumber = std::max(number, 0);
}

bool PopUp::canSupportSnapshot() const {
    const GameScene* active = GameScene::activeScene();
    // The last condition turns false once this pop-up is counted, which makes repeated increases
    // harmless.
    return isSnapshotsAllowed() && active && active->canBakeAllPopUps() && !isSnapshotCreated_;
}

void PopUp::increasePopUpsWithSnapshotsNumber() {
    if (!canSupportSnapshot()) return;
    setPopUpsWithSnapshotsNumber(PopUpsWithSnapshotsNumber() + 1);
    isSnapshotCreated_ = true;
}

void PopUp::decreasePopUpsWithSnapshotsNumber() {
    // Tests the flag and not canSupportSnapshot, whose answer may have changed with the active
    // scene; only a pop-up that added one takes one away.
    if (!isSnapshotCreated_) return;
    setPopUpsWithSnapshotsNumber(PopUpsWithSnapshotsNumber() - 1);
    isSnapshotCreated_ = false;
}

}  // namespace bw
