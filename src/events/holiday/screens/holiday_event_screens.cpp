#include "events/holiday/screens/holiday_event_screens.h"

#include "events/holiday/screens/holiday_decor_routes.h"
#include "events/holiday/screens/holiday_sale_info.h"
#include "events/holiday/screens/holiday_sale_pop_up.h"
#include "screens/sales/sales_route.h"
#include "screens/story/decor/choose_decor_pop_up.h"
#include "shell/scenes/game_scene.h"
#include "town/script/town_script_hooks.h"

namespace bw::HolidayEventScreens {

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
            const HolidayDecorRouteBase::OpenPopUp open = [](ChooseDecorRouteBase& route) {
                ChooseDecorPopUp::createPopUp(GameScene::activeScene(), route.shared_from_this(), nullptr);
            };
            if (editMode)
                ChooseBoughtHolidayDecorRoute::startChooseBoughtDecor(std::move(params), std::move(done), open);
            else
                BuyHolidayDecorRoute::startBuyDecor(std::move(params), std::move(done), open);
        });
}

}  // namespace bw::HolidayEventScreens
