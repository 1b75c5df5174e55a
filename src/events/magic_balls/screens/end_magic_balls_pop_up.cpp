/*
 * Shows the player's final league result and the gift for it. The builder lays out both end texts,
 * the player's row, the gift view and the collect button; init then picks the text and fills the
 * rest. Name, avatar, level and balls come from the caller's Params, while the place and the prize
 * come from the event manager. Collecting is only signalled through signalOnCollect, and its
 * listeners decide what follows.
 */
#include "events/magic_balls/screens/end_magic_balls_pop_up.h"

#include "core/translation/translation.h"
#include "events/magic_balls/magic_balls_event_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr std::string_view kBallSprite = "magic_balls/ball";

void buildEndMagicBallsPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<EndMagicBallsPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    sale_widgets::addPicture(content, "Ball", 0.0f, 540.0f, 200, kBallSprite);
    // Perfect and Normal sit at the same spot, so only one of them may show at a time; the state
    // layout below switches between them.
    engine::GameObject& perfect = placeObject("Perfect", content, 0.0f, 380.0f);
    sale_widgets::addText(perfect, "Text", 0.0f, 0.0f, 900, 110, 44)
        .setText(Translation::_("Excellent! You are among the best of the league!"));
    engine::GameObject& normal = placeObject("Normal", content, 0.0f, 380.0f);
    sale_widgets::addText(normal, "Text", 0.0f, 0.0f, 900, 110, 44)
        .setText(Translation::_("The league is over. Here is your gift!"));
    // The state names are taken from stateName and not typed again, so that the layout and the
    // enum cannot drift apart.
    popUp->eventEndState =
        &sale_widgets::addStates(content, {{std::string(stateName(EndMagicBallsPopUpState::Normal)), {&normal}},
                                           {std::string(stateName(EndMagicBallsPopUpState::Perfect)), {&perfect}}});
    popUp->playerItem = &HumanOneItem::create(content, 0.0f, 240.0f);
    SaleItemsView& view = sale_widgets::addItemsView(content, 0.0f, -170.0f);
    popUp->saleItemsView = &view;
    // The fly animation is only given its source view and its zone here; nothing in this builder
    // starts it.
    auto* flight = content.addComponent<ItemsViewFlyAnimation>();
    flight->itemsView = &view;
    flight->animationZone = &content;
    popUp->flyAnimation = flight;
    popUp->collectButton = &addPopUpButton(content, "Collect", 0.0f, -600.0f, Translation::_("Collect"));
}

}  // namespace

std::string_view stateName(EndMagicBallsPopUpState state) {
    return state == EndMagicBallsPopUpState::Perfect ? "Perfect" : "Normal";
}

// init runs before onCreated, so the callback gets a filled pop-up and can attach to
// signalOnCollect. onCreated is also called with null when the pop-up could not be made, and has
// to allow for that.
void EndMagicBallsPopUp::createPopUp(GameScene* scene, Params params, Callback<EndMagicBallsPopUp> onCreated) {
    openPopUp<EndMagicBallsPopUp>(
        scene, SCENE_NAME, [params = std::move(params), onCreated = std::move(onCreated)](EndMagicBallsPopUp* popUp) {
            if (popUp) popUp->init(params);
            if (onCreated) onCreated(popUp);
        });
}

void EndMagicBallsPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(SCENE_NAME, buildEndMagicBallsPopUp);
}

// Place 3 gives Perfect and place 4 Normal. The lower bound matters because 0 is also less than 4
// and would otherwise count as a top place.
EndMagicBallsPopUpState EndMagicBallsPopUp::endStateOf(std::int32_t place) {
    return place >= 1 && place < 4 ? EndMagicBallsPopUpState::Perfect : EndMagicBallsPopUpState::Normal;
}

void EndMagicBallsPopUp::init(Params params) {
    popUpParams = std::move(params);
    setTitle(Translation::_("Magic balls league"));
    if (CandyButton* collect = collectButton.get()) {
        // Clearing the listeners first keeps a repeated init from making one click invoke
        // signalOnCollect twice.
        collect->signalOnClick().removeAllListeners();
        collect->signalOnClick().addListener([self = engine::Ref<EndMagicBallsPopUp>(this)] {
            if (self) self->signalOnCollect.invoke();
        });
    }
    const MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
    // Read once and used for the text, the row's number and its badge, so these three agree. Place
    // 0 gives the Normal text and the Low badge.
    const std::int32_t place = manager.getCurrentPlace();
    if (StateLayout* states = eventEndState.get()) states->setState(endStateOf(place));
    if (HumanOneItem* row = playerItem.get()) {
        row->init(place, avatarSprite(popUpParams.avatar), popUpParams.name, std::to_string(popUpParams.levelsCount),
                  std::to_string(popUpParams.ballsCount), convertPlayerPlaceToPrizeType(place),
                  PlayerType::Highlighted);
    }
    if (SaleItemsView* view = saleItemsView.get()) view->initWithDesign(manager.getPrizeForPlace());
}

}  // namespace bw
