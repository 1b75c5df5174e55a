/*
 * Passes the scene manager to the offers' pop-up classes and the template registry to the town
 * icons. It holds no state, and both registries belong to the caller.
 */
#include "screens/sales/register_sales_screens.h"

#include "screens/sales/contextual_sale_pop_up.h"
#include "screens/sales/decor_sale_pop_ups.h"
#include "screens/sales/energy_sale_pop_up.h"
#include "screens/sales/sale_icon_templates.h"
#include "screens/sales/starter_pack_pop_up.h"

namespace bw {

void registerSalesScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    StarterPackPopUp::registerScene(scenes);
    ContextualSalePopUp::registerScene(scenes);
    DecorSalePopUp::registerScenes(scenes);
    EnergySalePopUp::registerScene(scenes);
    sale_icon_templates::registerTemplates(templates);
}

}  // namespace bw
