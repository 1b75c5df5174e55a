/*
 * Puts the league button into the town scene and ties its visibility to the event. placeInTown
 * creates the icon, records it in the scene and then calls init, which either hides it or starts
 * the countdown. A click opens the league pop-up, and the end of the countdown switches the icon
 * off.
 */
#include "events/magic_balls/screens/collect_magic_balls_icon.h"

#include "events/framework/screens/event_button_countdown.h"
#include "events/magic_balls/magic_balls_event_manager.h"
#include "events/magic_balls/screens/collect_magic_balls_pop_up.h"
#include "events/magic_balls/screens/magic_balls_analytics.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/scenes/game_scene.h"
#include "town/map/choose_level_scene.h"

namespace bw {

namespace {

constexpr int kButtonSize = 180;
constexpr render::Color kPlate = render::Color::fromBytes(236, 226, 255);
constexpr render::Color kTimerPlate = render::Color::fromBytes(110, 70, 200);
constexpr std::string_view kBallSprite = "magic_balls/ball";

}  // namespace

void CollectMagicBallsIcon::placeInTown(ChooseLevelScene& scene) {
    engine::GameObject* place = scene.magicBallsIconPlace.get();
    // Nothing happens when the scene has no spot for the icon or already holds one, so repeated
    // calls do not stack icons.
    if (!place || scene.magicBallsIcon) return;
    CollectMagicBallsIcon& icon = create(*place);
    scene.magicBallsIcon = &icon;
    icon.init();
}

// Only builds and wires the parts: the countdown does not run until init gives it an end time.
CollectMagicBallsIcon& CollectMagicBallsIcon::create(engine::GameObject& parent) {
    engine::GameObject& object = placeObject("CollectMagicBallsIcon", parent, 0.0f, 0.0f);
    object.addComponent<ui::Panel>();
    GGButton& button = addTextButton(object, "MagicBallsButton", 0.0f, 0.0f,
                                     {kButtonSize, kButtonSize, kPlate, 30, kPlainInk, 1, true, kBallSprite}, "");
    auto* icon = object.addComponent<CollectMagicBallsIcon>();
    icon->magicBallsButton = &button;
    icon->magicBallsTimer = &addEventButtonCountdown(object, kButtonSize, kTimerPlate);
    button.signalOnClick().addListener([] {
        CollectMagicBallsPopUp::createPopUp(GameScene::activeScene(), nullptr);
        reportMagicBalls(MagicBallsAnalyticsEvents::ClickEventIcon);
    });
    // The listener keeps a Ref and tests it before use, as the timer's signal carries no icon of
    // its own.
    icon->magicBallsTimer->signalOnTimeUp.addListener([self = engine::Ref<CollectMagicBallsIcon>(icon)] {
        if (self) self->gameObject().setActive(false);
    });
    return *icon;
}

// Sets the active state on both paths, so calling it again brings the icon in line with the
// event's current state.
void CollectMagicBallsIcon::init() {
    MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
    if (!manager.isEventActive()) {
        gameObject().setActive(false);
        return;
    }
    if (BackwardTimer* countdown = magicBallsTimer.get()) countdown->startTimer(manager.getEndTime());
    gameObject().setActive(true);
}

}  // namespace bw
