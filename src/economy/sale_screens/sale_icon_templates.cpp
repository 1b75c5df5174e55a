/*
 * Registers the builder of the starter-pack sale icon under its template id. The builder fills an
 * instance's root with a plate, a button, a picture and a timer child, then links the button and
 * the countdown to the SaleIcon component, so each of them is made before it is assigned.
 */
#include "economy/sale_screens/sale_icon_templates.h"

#include "economy/sale_screens/sale_screen_widgets.h"
#include "economy/sales/sale_icon.h"
#include "platform/engine/object_templates.h"
#include "platform/ui/button.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"

namespace bw::sale_icon_templates {

namespace {

constexpr int kIconSize = 170;
const render::Color kIconPlate = render::Color::fromBytes(250, 214, 228);

void buildStarterPackIcon(engine::TemplateInstance& made) {
    engine::GameObject& root = *made.root;
    addBlock(root, kIconSize, kIconSize, kIconPlate, 1);
    root.addComponent<ui::Button>();
    auto* button = root.addComponent<GGButton>();
    sale_widgets::addPicture(root, "Chest", 0.0f, 15.0f, 120, "items/chest-levelup/1", 2);
    auto* icon = root.addComponent<SaleIcon>();
    icon->button = button;
    // Half an icon size from the root: -170 / 2 = -85.
    engine::GameObject& timer = placeObject("Timer", root, 0.0f, -kIconSize / 2.0f);
    addBlock(timer, kIconSize + 10, 52, sale_widgets::kTimerPlate, 3);
    ui::Label& label = addLabel(placeObject("Label", timer, 0.0f, 0.0f), "", 34, render::Color::white(), 4);
    label.setSize(kIconSize, 48);
    label.setFont(render::FontFace::Bold);
    auto* candy = label.gameObject().addComponent<CandyLabel>();
    // The countdown below is given the CandyLabel, which in turn points at the plain label on the
    // same object.
    candy->setLabel(&label);
    auto* countdown = timer.addComponent<BackwardTimer>();
    countdown->timerLabel = candy;
    icon->timerScript = countdown;
}

}  // namespace

void registerTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kStarterPack, buildStarterPackIcon);
}

}  // namespace bw::sale_icon_templates
