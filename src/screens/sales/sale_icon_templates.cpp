/*
 * Builds the town's sale icons from one table of looks. registerTemplates ties a builder to each
 * row's template name, and when the engine makes an instance, buildIcon fills its root with a
 * plate, a button, a picture, a countdown and the icon script that links them. The icons differ
 * only in picture, plate colour and whether they follow an event.
 */
#include "screens/sales/sale_icon_templates.h"

#include "platform/engine/object_templates.h"
#include "platform/ui/button.h"
#include "screens/economy/sales/sale_icon.h"
#include "screens/sales/sale_screen_widgets.h"
#include "screens/sales/sale_sprites.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"

namespace bw::sale_icon_templates {

namespace {

constexpr int kIconSize = 170;

struct IconLook {
    const char* templateName;
    std::string_view picture;
    render::Color plate;
    bool followsEvent;
};

// Must stay in static storage, because the registered builders refer to its rows long after
// registerTemplates has returned.
const IconLook kLooks[] = {
    {kStarterPack, "items/chest-levelup/1", render::Color::fromBytes(250, 214, 228), false},
    {kEnergySale, sale_sprites::kEnergyIcon, render::Color::fromBytes(214, 244, 206), false},
    {kSuperEnergySale, sale_sprites::kSuperEnergyIcon, render::Color::fromBytes(230, 214, 250), false},
    {kPetLoverSaleOrchid, sale_sprites::kPetLoverOrchidIcon, render::Color::fromBytes(250, 222, 240), false},
    {kPetLoverSaleDog, sale_sprites::kPetLoverDogIcon, render::Color::fromBytes(246, 230, 204), false},
    {kInteriorDecoratorSale, sale_sprites::kInteriorDecoratorIcon, render::Color::fromBytes(246, 234, 214), false},
    {kContextualSale, sale_sprites::kContextualIcon, render::Color::fromBytes(252, 222, 206), false},
    {kTravelEventParisSale, sale_sprites::kTravelParisIcon, render::Color::fromBytes(214, 232, 250), true},
};

void buildIcon(engine::TemplateInstance& made, const IconLook& look) {
    engine::GameObject& root = *made.root;
    addBlock(root, kIconSize, kIconSize, look.plate, 1);
    root.addComponent<ui::Button>();
    auto* button = root.addComponent<GGButton>();
    sale_widgets::addPicture(root, "Picture", 0.0f, 15.0f, 120, look.picture, 2);
    SaleIcon* icon = nullptr;
    // An event icon also needs a subject context on the same root. Both kinds are then wired
    // through the common SaleIcon pointer, so the code below need not tell them apart.
    if (look.followsEvent) {
        auto* eventIcon = root.addComponent<EventSaleIcon>();
        eventIcon->context = root.addComponent<RootSubjectContext>();
        icon = eventIcon;
    } else {
        icon = root.addComponent<SaleIcon>();
    }
    icon->button = button;
    // Half of 170 puts the timer at -85, and its plate is 180 wide, 10 more than the icon.
    engine::GameObject& timer = placeObject("Timer", root, 0.0f, -kIconSize / 2.0f);
    addBlock(timer, kIconSize + 10, 52, sale_widgets::kTimerPlate, 3);
    ui::Label& label = addLabel(placeObject("Label", timer, 0.0f, 0.0f), "", 34, render::Color::white(), 4);
    label.setSize(kIconSize, 48);
    label.setFont(render::FontFace::Bold);
    auto* candy = label.gameObject().addComponent<CandyLabel>();
    candy->setLabel(&label);
    // The links run from the icon to the countdown, then to the candy label and the plain label
    // under it. The text starts empty, since the countdown supplies it.
    auto* countdown = timer.addComponent<BackwardTimer>();
    countdown->timerLabel = candy;
    icon->timerScript = countdown;
}

}  // namespace

void registerTemplates(engine::ObjectTemplates& templates) {
    for (const IconLook& look : kLooks) {
        // Captures the table row itself by reference, not a copy that would end with the loop
        // step.
        templates.registerTemplate(look.templateName,
                                   [&look](engine::TemplateInstance& made) { buildIcon(made, look); });
    }
}

}  // namespace bw::sale_icon_templates
