/*
 * Builds the two-column sale pop-up and fills it for a given sale. registerScene ties the builder
 * to kScene, and showPopUp asks for that same scene, so registration has to come first. The
 * builder creates the widgets and stores references to them in the component; init then writes the
 * texts, connects the timer and buttons, and selects the visual state.
 */
#include "events/holiday/screens/holiday_sale_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/scene_manager.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

// Used with both signs: the average purchase sits at x = -260 and the higher one at x = +260,
// which keeps the columns symmetrical.
constexpr float kColumnX = 260.0f;
constexpr float kDiscountY = 450.0f;
constexpr float kItemsY = 120.0f;
constexpr float kPriceY = -330.0f;
constexpr float kBuyY = -520.0f;
constexpr float kTimerY = 560.0f;

const render::Color kNewYearBackground = render::Color::fromBytes(214, 228, 250);
void buildHolidaySalePopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<HolidaySalePopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    engine::GameObject& newYear = placeObject("NewYear", content, 0.0f, 0.0f);
    addBlock(newYear, 980, 1400, kNewYearBackground, 1);
    // One string serves as the key for all three layouts below, so it cannot differ between them.
    const std::string newYearState(stateName(HolidayState::NewYear));
    // This state lists no objects, unlike the background and title layouts, whose state lists
    // their own object.
    popUp->layout = &sale_widgets::addStates(content, {{newYearState, {}}});
    popUp->holidayBackground = &sale_widgets::addStates(newYear, {{newYearState, {&newYear}}});
    engine::GameObject& title = placeObject("NewYearTitle", content, 0.0f, kTimerY + 90.0f);
    popUp->holidayTitle = &sale_widgets::addStates(title, {{newYearState, {&title}}});
    popUp->starterTimer = &sale_widgets::addTimer(content, 0.0f, kTimerY, 340);
    popUp->discountAverageCheck =
        &sale_widgets::addText(content, "DiscountAverage", -kColumnX, kDiscountY, 400, 90, 60);
    popUp->discountHigherCheck = &sale_widgets::addText(content, "DiscountHigher", kColumnX, kDiscountY, 400, 90, 60);
    // The order matters: init uses the position in this vector as the purchase index, so the left
    // view must come first to match AVERAGE_CHECKINDEX (0) and the right one second for
    // HIGHER_CHECKINDEX (1).
    popUp->itemsViews.emplace_back(&sale_widgets::addItemsView(content, -kColumnX, kItemsY));
    popUp->itemsViews.emplace_back(&sale_widgets::addItemsView(content, kColumnX, kItemsY));
    popUp->priceHigherCheck = &sale_widgets::addText(content, "PriceHigher", kColumnX, kPriceY, 400, 80, 52);
    popUp->buyButtonAverage = &addPopUpButton(content, "BuyAverage", -kColumnX, kBuyY, "");
    popUp->buyButtonHigh = &addPopUpButton(content, "BuyHigh", kColumnX, kBuyY, "Buy");
}

// The label already starts with the percent sign, so a discount of 30 reads "30% OFF".
std::string discountText(const ISaleInfo& info, std::int32_t index) {
    return plainNumber(info.getDiscount(index)) + std::string(HolidaySalePopUp::DISCOUNT_LABEL);
}

}  // namespace

// The argument is ignored because the enum has a single value; a second state would need its own
// name here.
std::string_view stateName(HolidayState /*state*/) {
    return "NewYear";
}

void HolidaySalePopUp::showPopUp(GameScene* parent, const SalePtr& sale, HolidayState state, CallbackVoid callback) {
    OfferPopUpCallbacks callbacks;
    // Copied, not moved, because the purchase handler below captures the same callback.
    callbacks.onClose = callback;
    // The flag is ignored, so the callback runs whatever value the purchase end reports.
    callbacks.onPurchaseEnd = [callback](bool) {
        if (callback) callback();
    };
    // The sale and state are captured by value, so they stay valid even if the setup runs after
    // this function has returned.
    showOfferPopUp<HolidaySalePopUp>(parent, kScene, std::move(callbacks),
                                     [sale, state](HolidaySalePopUp& popUp) { popUp.init(sale, state); });
}

void HolidaySalePopUp::createPopUp(GameScene* parent, const SalePtr& sale, HolidayState state, CallbackVoid callback) {
    showPopUp(parent, sale, state, std::move(callback));
}

void HolidaySalePopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildHolidaySalePopUp);
}

void HolidaySalePopUp::init(const SalePtr& shown, HolidayState state) {
    // Comes first because the next line reads the kept sale, not the argument.
    keepSale(shown);
    info = sale ? sale->info : nullptr;
    // Without a definition init stops here: no texts, listeners, countdown or state are set.
    if (!info) return;
    if (ui::Label* label = discountAverageCheck.get()) label->setText(discountText(*info, AVERAGE_CHECKINDEX));
    if (ui::Label* label = discountHigherCheck.get()) label->setText(discountText(*info, HIGHER_CHECKINDEX));
    if (ui::Label* label = priceHigherCheck.get()) {
        // A missing price leaves the label empty.
        label->setText(SaleManager::getPrice(*info, HIGHER_CHECKINDEX).value_or(""));
    }
    if (BackwardTimer* timer = starterTimer.get()) {
        // The listener is added before startTimer, so a time-up raised during the start would
        // still be heard. The hideStarted check keeps a pop-up that is already closing from
        // raising its close signal again here.
        timer->signalOnTimeUp.addListener([self = engine::Ref<HolidaySalePopUp>(this)] {
            if (self && !self->hideStarted()) {
                self->signalOnClose().invoke();
                self->hide();
            }
        });
        timer->startTimer(sale->endTime);
    }
    // Set before the buttons are connected: the average button receives it now, while the higher
    // one reads it from the member at the click.
    referal = RefererCategory::HolidaySale;
    bindBuyButton(buyButtonAverage.get(), referal, AVERAGE_CHECKINDEX);
    if (CandyButton* high = buyButtonHigh.get()) {
        high->signalOnClick().addListener([self = engine::Ref<HolidaySalePopUp>(this)] {
            if (self) self->onBuyClickHigh();
        });
    }
    if (StateLayout* states = layout.get()) states->setState(state);
    if (state == HolidayState::NewYear) {
        if (StateLayout* background = holidayBackground.get()) background->setState(state);
        if (StateLayout* title = holidayTitle.get()) title->setState(state);
    }
    setTitle(info->getSaleTitle());
    // The index doubles as the purchase index: view 0 shows the average purchase, view 1 the
    // higher one.
    for (std::size_t i = 0; i < itemsViews.size(); ++i) {
        if (SaleItemsView* view = itemsViews[i].get()) view->init(info->getPurchaseId(static_cast<std::int32_t>(i)));
    }
}

}  // namespace bw
