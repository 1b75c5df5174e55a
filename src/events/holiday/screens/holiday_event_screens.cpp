/*
 * Connects the holiday event to the rest of the game and builds its corner of the town. install()
 * registers the sale pop-up, the decor choice for town tasks and, with the feature on,
 * placeContainer as a town button builder. placeContainer makes the container and its two slots;
 * the container later fills them through the two create functions. Both of those pick a template
 * by the current holiday's storage id.
 */
#include "events/holiday/screens/holiday_event_screens.h"

#include "events/holiday/holiday_event_manager.h"
#include "events/holiday/screens/holiday_currency_update.h"
#include "events/holiday/screens/holiday_decor_routes.h"
#include "events/holiday/screens/holiday_event_gui_container.h"
#include "events/holiday/screens/holiday_event_sticker.h"
#include "events/holiday/screens/holiday_sale_info.h"
#include "events/holiday/screens/holiday_sale_pop_up.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"
#include "screens/sales/sales_route.h"
#include "screens/story/decor/choose_decor_pop_up.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/resources/global_icon_storage.h"
#include "shell/scenes/game_scene.h"
#include "town/map/choose_level_scene.h"
#include "town/map/town_scene/town_scene_components.h"
#include "town/script/town_script_hooks.h"

namespace bw::HolidayEventScreens {

namespace {

constexpr int kSlotWidth = 200;
constexpr int kStickerHeight = 180;
constexpr int kCurrencyHeight = 80;

// The template of the current holiday in the storage; none without a holiday or an entry.
std::optional<std::string> holidayTemplate(TemplateStorage GlobalIconStorage::*storage) {
    const HolidayEventInfoPtr& holiday = HolidayEventManager::Instance().holiday();
    GlobalIconStorage* icons = GlobalIconStorage::Instance();
    if (!holiday || !icons) return std::nullopt;
    return (icons->*storage).getExtensionTemplateObject(holiday->getGlobalStorageId());
}

// The name must be written into the place before create(), which works from it. Without a name the
// function returns an empty Ref and leaves the place untouched.
template <typename T>
engine::Ref<T> createFromStorage(ChildTemplate& place, TemplateStorage GlobalIconStorage::*storage) {
    const std::optional<std::string> name = holidayTemplate(storage);
    if (!name) return nullptr;
    place.template_ = *name;
    return place.create<T>();
}

ui::Widget& addSlot(engine::GameObject& parent, const char* name, float y, int height) {
    auto* slot = placeObject(name, parent, 0.0f, y).addComponent<ui::Widget>();
    slot->setSize(kSlotWidth, height);
    return *slot;
}

}  // namespace

// Call it once: with the feature on, each call appends another placeContainer to the town's
// buttons. The sale and decor hooks are installed whether or not the feature is on.
void install() {
    sale_routes::addEventSale(std::string(HolidaySaleInfo::kSaleId),
                              {
                                  .createPopUp =
                                      [](GameScene* scene, const SalePtr& sale, CallbackVoid done) {
                                          HolidaySalePopUp::createPopUp(scene, sale, HolidayState::NewYear,
                                                                        std::move(done));
                                      },
                              });
    TownScriptHooks::installHolidayDecorChoice(
        [](ChooseDecorRouteBase::Params params, bool editMode, CallbackVoid done) {
            // The route starters' return value is dropped below, so shared_from_this gives the
            // pop-up a shared pointer to the route rather than a bare reference.
            const HolidayDecorRouteBase::OpenPopUp open = [](ChooseDecorRouteBase& route) {
                ChooseDecorPopUp::createPopUp(GameScene::activeScene(), route.shared_from_this(), nullptr);
            };
            // Edit mode offers the default decor beside the holiday ones; a new choice offers paid
            // decor alone.
            if (editMode)
                ChooseBoughtHolidayDecorRoute::startChooseBoughtDecor(std::move(params), std::move(done), open);
            else
                BuyHolidayDecorRoute::startBuyDecor(std::move(params), std::move(done), open);
        });
    if (HolidayEventManager::isFeatureEnabled()) TownSceneComponents::current().buttons.emplace_back(&placeContainer);
}

engine::Ref<HolidayEventSticker> createHolidayEventSticker(ChildTemplate& place) {
    return createFromStorage<HolidayEventSticker>(place, &GlobalIconStorage::holidayStickers);
}

engine::Ref<HolidayCurrencyUpdate> createHolidayCurrencyUpdate(ChildTemplate& place) {
    return createFromStorage<HolidayCurrencyUpdate>(place, &GlobalIconStorage::holidayCurrencyGUIs);
}

// A town scene without a holiday place gets no corner at all.
void placeContainer(ChooseLevelScene& scene) {
    engine::GameObject* place = scene.holidayContainerPlace.get();
    if (!place) return;
    engine::GameObject& object = placeObject("HolidayEventGuiContainer", *place, 0.0f, 0.0f);
    auto* container = object.addComponent<HolidayEventGuiContainer>();
    // The template name given here is provisional: createFromStorage replaces it when the sticker
    // or counter is made.
    container->stickerPlace = ChildTemplate(&addSlot(object, "StickerPlace", 0.0f, kStickerHeight), "");
    // The slot sits below the sticker's: -180 / 2 - 60 gives y = -150.
    container->currencyPlace =
        ChildTemplate(&addSlot(object, "CurrencyPlace", -kStickerHeight / 2.0f - 60.0f, kCurrencyHeight), "");
}

}  // namespace bw::HolidayEventScreens
