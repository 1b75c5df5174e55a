/*
 * Shows the piggy event's button with its countdown in the town and keeps both in step with the
 * manager. showInTown creates the sticker on first need and refreshes it on later calls. The
 * timer's end and the manager's finish signal both lead to setTimer followed by a refresh, which
 * moves the sticker from a running event to the wait and on to the next event.
 */
#include "events/piggy/screens/piggy_event_sticker.h"

#include "core/resources/sprite_names.h"
#include "events/framework/screens/event_button_countdown.h"
#include "events/piggy/piggy_event_manager.h"
#include "events/piggy/piggy_table_event.h"
#include "events/piggy/screens/piggy_event_route.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "town/map/choose_level_scene.h"

namespace bw {

namespace {

constexpr int kButtonSize = 170;
const render::Color kPlate = render::Color::fromBytes(248, 190, 210);
const render::Color kTimerPlate = render::Color::fromBytes(150, 60, 100);

}  // namespace

// Can be called repeatedly. An existing sticker is reused, so init adds its listeners once per
// sticker, and it is refreshed even without a running event, which hides the button. A new one is
// made just while an event runs.
void PiggyEventSticker::showInTown(ChooseLevelScene& scene) {
    engine::GameObject* place = scene.piggyEventButtonPlace.get();
    if (!place) return;
    PiggyEventSticker* sticker = place->getComponentInChildren<PiggyEventSticker>(true);
    if (!sticker) {
        if (!PiggyEventManager::Instance().isPiggyEventActive()) return;
        auto instance = engine::Engine::current().templates().instantiate(kTemplate, place);
        sticker = instance ? instance->root->getComponent<PiggyEventSticker>() : nullptr;
        if (!sticker) return;
        sticker->init();
    }
    sticker->refreshPiggyEventIcon();
}

void PiggyEventSticker::init() {
    const engine::Ref<PiggyEventSticker> self(this);
    if (GGButton* button = piggyButton.get()) {
        button->signalOnClick().addListener([] {
            // When the route ends, the pending reward is checked again, so a payout that became
            // due while the pop-up was open is shown right after it.
            PiggyEventRoute::startRoute([] {
                if (PiggyEventManager::Instance().hasValidPendingReward()) PiggyEventFinishRoute::startRoute({});
            });
        });
    }
    if (BackwardTimer* timer = piggyBackwardTimer.get()) {
        timer->signalOnTimeUp.addListener([self] {
            if (!self) return;
            // setTimer goes first because it may start the next event, and the refresh then reads
            // the new state to show or hide the button.
            self->setTimer();
            self->refreshPiggyEventIcon();
        });
    }
    PiggyEventManager::Instance().signalOnPiggyEventFinished().addListener([self] {
        if (!self) return;
        self->setTimer();
        self->refreshPiggyEventIcon();
    });
}

void PiggyEventSticker::refreshPiggyEventIcon() {
    GGButton* button = piggyButton.get();
    if (!button) return;
    const bool running = PiggyEventManager::Instance().isPiggyEventActive();
    // Sets the countdown on the first refresh during an event. Later refreshes leave it running,
    // and the listeners in init restart it when the target changes.
    if (running && !isTimerSet_) setTimer();
    button->gameObject().setActive(running);
}

// Picks the countdown's target and may also start an event, so it is more than a display update.
// When an event ends and the waiting period begins, the target is the next start. When that time
// comes and an event can start, it is started here and the target becomes its end. If no case
// applies, the target stays Unknown.
void PiggyEventSticker::setTimer() {
    PiggyEventManager& piggy = PiggyEventManager::Instance();
    BackendTime target = BackendTime::Unknown();
    if (piggy.isPiggyEventActive()) {
        target = piggy.piggyEventEnd();
    } else if (piggy.isPiggyEventWaitingMode()) {
        target = piggy.getNextPiggyEventStart();
    } else if (piggy.canStartPiggyEvent()) {
        piggy.startPiggyEvent();
        target = piggy.piggyEventEnd();
    }
    isTimerSet_ = true;
    if (BackwardTimer* timer = piggyBackwardTimer.get()) timer->startTimer(target);
}

// Has to run before showInTown can make a sticker, because the sticker is instantiated from this
// template.
void PiggyEventSticker::registerTemplate(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kTemplate, [](engine::TemplateInstance& made) {
        engine::GameObject& root = *made.root;
        auto* sticker = root.addComponent<PiggyEventSticker>();
        engine::GameObject& button = placeObject("Button", root, 0.0f, 0.0f);
        addBlock(button, kButtonSize, kButtonSize, kPlate, 1);
        button.addComponent<ui::Button>();
        // The button is a child of the sticker's root, so refreshPiggyEventIcon can switch it off
        // while the sticker stays in place for later calls.
        sticker->piggyButton = button.addComponent<GGButton>();
        addBlock(placeObject("Picture", button, 0.0f, 15.0f), 120, 120, render::Color::white(), 2)
            .setSprite(sprite_names::item(PiggyTableEvent::kGeneratorGroup, 0));
        sticker->piggyBackwardTimer = &addEventButtonCountdown(button, kButtonSize, kTimerPlate, &root);
    });
}

}  // namespace bw
