/*
 * Puts the weekend tournament's button into the town and keeps it in step with the tournament.
 * showInTown tries to start a tournament, shows the button if one is active and subscribes for
 * later ones; showButton creates the button once and afterwards just refreshes it. The button
 * itself only forwards clicks and the timer's end through its own signals, and showButton connects
 * both to a route. When a tournament finishes the button is deactivated rather than destroyed, and
 * refresh brings it back.
 */
#include "events/tournament/screens/weekend_tournament_button.h"

#include <memory>

#include "events/framework/screens/event_button_countdown.h"
#include "events/tournament/managers/weekend_tournament_manager.h"
#include "events/tournament/screens/weekend_tournament_route.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "record/holders/local_api.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/gg_button.h"
#include "town/map/choose_level_scene.h"

namespace bw {

namespace {

constexpr int kButtonSize = 170;
const render::Color kPlate = render::Color::fromBytes(255, 226, 140);
const render::Color kTimerPlate = render::Color::fromBytes(150, 90, 20);

// Refreshes the button under the town's tournament place, made there the first time the tournament is active.
void showButton(ChooseLevelScene& scene) {
    engine::GameObject* place = scene.weekendTournamentPlace.get();
    if (!place || !WeekendTournamentManager::Instance().isTournamentActive()) return;
    // Reusing the button found here keeps the listeners below from being added a second time,
    // which would start the route twice per click.
    if (WeekendTournamentButton* shown = place->getComponentInChildren<WeekendTournamentButton>(true)) {
        return shown->refresh();
    }
    WeekendTournamentButton* made = WeekendTournamentButton::create(*place);
    if (!made) return;
    // Both listeners hold the same shared route. It has to be owned by a shared_ptr because the
    // route calls shared_from_this while opening its pop-up.
    auto route = std::make_shared<WeekendTournamentRoute>();
    made->signalOnClick.addListener([route] { route->startRoute({}); });
    made->signalOnTimeUp.addListener([route] { route->startRoute({}); });
    made->refresh();
}

}  // namespace

// Returns null when the template cannot be instantiated or its root lacks the component; init is
// run here, so callers must not run it again.
WeekendTournamentButton* WeekendTournamentButton::create(engine::GameObject& parentWidget) {
    auto instance = engine::Engine::current().templates().instantiate(kTemplate, &parentWidget);
    auto* made = instance ? instance->root->getComponent<WeekendTournamentButton>() : nullptr;
    if (made) made->init();
    return made;
}

void WeekendTournamentButton::showInTown(ChooseLevelScene& scene) {
    if (!WeekendTournamentManager::isFeatureEnabled()) return;
    WeekendTournamentManager& manager = WeekendTournamentManager::Instance();
    manager.startTournamentIfCan();
    // Covers a tournament that is active already; the subscription below covers one that becomes
    // ready later. showButton checks the state itself, so calling it from both is harmless.
    showButton(scene);
    // The callback keeps a Ref and not the scene reference, and does nothing if the scene is gone
    // by then.
    manager.signalOnTournamentReady().subscribe(scene.context(), [town = engine::Ref<ChooseLevelScene>(&scene)] {
        if (ChooseLevelScene* shown = town.get()) showButton(*shown);
    });
}

void WeekendTournamentButton::init() {
    const engine::Ref<WeekendTournamentButton> self(this);
    if (GGButton* face = button.get())
        face->signalOnClick().addListener([self] {
            if (self) self->signalOnClick.invoke();
        });
    if (BackwardTimer* countdown = timer.get())
        countdown->signalOnTimeUp.addListener([self] {
            if (self) self->signalOnTimeUp.invoke();
        });
    // This subscription belongs to the managers' context and not to the button, so it can outlast
    // it; hence the check of self before the object is touched.
    WeekendTournamentManager::Instance().signalOnTournamentFinished().subscribe(
        &LocalApi::Instance().ManagersContext(), [self] {
            if (self) self->gameObject().setActive(false);
        });
}

// Makes a hidden button visible again and restarts the countdown from the current end time, so it
// suits both a new button and one left from an earlier tournament.
void WeekendTournamentButton::refresh() {
    gameObject().setActive(true);
    if (BackwardTimer* countdown = timer.get()) countdown->startTimer(WeekendTournamentManager::tournamentEndTime());
}

void WeekendTournamentButton::registerTemplate(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kTemplate, [](engine::TemplateInstance& made) {
        engine::GameObject& root = *made.root;
        auto* component = root.addComponent<WeekendTournamentButton>();
        engine::GameObject& face = placeObject("Button", root, 0.0f, 0.0f);
        addBlock(face, kButtonSize, kButtonSize, kPlate, 1);
        face.addComponent<ui::Button>();
        component->button = face.addComponent<GGButton>();
        addBlock(placeObject("Cup", face, 0.0f, 15.0f), 120, 120, render::Color::white(), 2).setSprite(kCupPicture);
        component->timer = &addEventButtonCountdown(face, kButtonSize, kTimerPlate, &root);
    });
}

}  // namespace bw
