/*
 * Builds the two summer objects from code: a sticker with a picture button, and a currency counter
 * with a button, a flower and a number. Each builder adds its component to the new root, creates
 * the widgets under it and stores in the component the ones it works with. Registration ties each
 * builder to a template name.
 */
#include "events/holiday/screens/holiday_town_templates.h"

#include "events/holiday/screens/holiday_currency_update.h"
#include "events/holiday/screens/holiday_event_sticker.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/ui/widget.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace {

const render::Color kSummerPlate = render::Color::fromBytes(255, 214, 120);
const render::Color kCounterPlate = render::Color::fromBytes(255, 244, 226);
const render::Color kInk = render::Color::fromBytes(70, 50, 30);
constexpr std::string_view kStickerSprite = "holiday/sticker_summer";
constexpr std::string_view kFlowerSprite = "holiday/flower";

// The root must already exist, since it is dereferenced without a check.
void buildSticker(engine::TemplateInstance& made) {
    engine::GameObject& root = *made.root;
    auto* sticker = root.addComponent<HolidayEventSticker>();
    sticker->button =
        &addTextButton(root, "Button", 0.0f, 0.0f, {180, 180, kSummerPlate, 30, kInk, 1, false, kStickerSprite}, "");
}

void buildCurrency(engine::TemplateInstance& made) {
    engine::GameObject& root = *made.root;
    auto* counter = root.addComponent<HolidayCurrencyUpdate>();
    counter->holidayCurrencyButton =
        &addTextButton(root, "Button", 0.0f, 0.0f, {200, 80, kCounterPlate, 30, kInk, 1}, "");
    sale_widgets::addPicture(root, "Flower", -60.0f, 0.0f, 64, kFlowerSprite, 3);
    ui::Label& count = sale_widgets::addText(root, "Count", 30.0f, 0.0f, 110, 60, 40);
    // A new counter shows a number instead of a blank until something else sets the label.
    count.setText("0");
    counter->currencyLabel = &count;
}

}  // namespace

// The names are lookup keys, so a renamed template must be renamed wherever it is requested.
void registerHolidayTownTemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate("HolidaySticker.Summer", buildSticker);
    templates.registerTemplate("HolidayCurrencyGUI.Summer", buildCurrency);
}

}  // namespace bw
