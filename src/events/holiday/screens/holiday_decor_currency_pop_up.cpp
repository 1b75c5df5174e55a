/*
 * Builds and opens the pop-up that tells the player how to collect the holiday currency. The path
 * runs from showHolidayDecorCurrencyPopUp through showPopUp to createPopUp, which calls init
 * before the caller's callback stores the continuation in callback_. Both the play button and the
 * close signal end in callBack, which empties callback_ as it runs it, so the continuation runs at
 * most once for a pop-up.
 */
#include "events/holiday/screens/holiday_decor_currency_pop_up.h"

#include <utility>

#include "core/translation/translation.h"
#include "events/holiday/holiday_event_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"
#include "town/map/choose_level_scene.h"

namespace bw {

namespace {

constexpr std::string_view kFlowerSprite = "holiday/flower";

void buildHolidayDecorCurrencyPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<HolidayDecorCurrencyPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    engine::GameObject& summer = placeObject("Summer", content, 0.0f, 0.0f);
    sale_widgets::addPicture(summer, "Flower", 0.0f, 330.0f, 300, kFlowerSprite);
    sale_widgets::addText(summer, "Text", 0.0f, 20.0f, 860, 240, 46)
        .setText(Translation::_("Play boards to collect flowers and buy the holiday decorations!"));
    // The state carries the name stateName gives the type; init later selects it by the type
    // itself.
    popUp->stateLayout = &sale_widgets::addStates(content, {{std::string(stateName(HolidayType::Summer)), {&summer}}});
    popUp->playButton = &addPopUpButton(content, "Play", 0.0f, -520.0f, Translation::_("Play"));
}

}  // namespace

void HolidayDecorCurrencyPopUp::showHolidayDecorCurrencyPopUp() {
    auto* town = dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
    if (!town || !HolidayEventManager::Instance().isHolidayActive()) return;
    const engine::Ref<ChooseLevelScene> scene(town);
    // The pop-up outlives this call, so the town is held as a Ref and tested when the continuation
    // runs.
    showPopUp(town, HolidayEventManager::Instance().getActiveHolidayType(), [scene] {
        if (scene) scene->openActiveLevel();
    });
}

void HolidayDecorCurrencyPopUp::showPopUp(GameScene* scene, HolidayType type, CallbackVoid callback) {
    createPopUp(scene, type, [callback = std::move(callback)](HolidayDecorCurrencyPopUp* popUp) {
        // If no pop-up was made, the continuation is dropped, not run.
        if (!popUp) return;
        popUp->callback_ = callback;
        // With isLevelPopUpAfterClose true, a plain close runs the continuation just as play does.
        if (isLevelPopUpAfterClose) {
            popUp->signalOnClose().addListener([self = engine::Ref<HolidayDecorCurrencyPopUp>(popUp)] {
                if (self) self->callBack();
            });
        }
    });
}

void HolidayDecorCurrencyPopUp::createPopUp(GameScene* parent, HolidayType type,
                                            Callback<HolidayDecorCurrencyPopUp> callback) {
    openPopUp<HolidayDecorCurrencyPopUp>(parent, kScene,
                                         [type, callback = std::move(callback)](HolidayDecorCurrencyPopUp* popUp) {
                                             // init comes first so that the callback gets a pop-up
                                             // already titled and wired.
                                             if (popUp) popUp->init(type);
                                             if (callback) callback(popUp);
                                         });
}

void HolidayDecorCurrencyPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildHolidayDecorCurrencyPopUp);
}

void HolidayDecorCurrencyPopUp::init(HolidayType type) {
    setTitle(Translation::_("Flowers"));
    if (StateLayout* states = stateLayout.get()) states->setState(type);
    if (CandyButton* play = playButton.get()) {
        play->signalOnClick().addListener([self = engine::Ref<HolidayDecorCurrencyPopUp>(this)] {
            if (!self) return;
            // Runs before hide, so a close signal raised by the hiding finds callback_ empty and
            // does nothing more.
            self->callBack();
            self->hide();
        });
    }
}

void HolidayDecorCurrencyPopUp::callBack() {
    // The exchange empties callback_ before the call, so a re-entrant callBack does nothing.
    if (CallbackVoid callback = std::exchange(callback_, nullptr)) callback();
}

}  // namespace bw
