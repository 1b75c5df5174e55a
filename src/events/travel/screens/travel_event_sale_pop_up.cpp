/*
 * Builds the Paris offer's pop-up and fills it from the sale being shown. The registered builder
 * creates the title, three reward rows and the buy button, and stores references to them in the
 * component. Showing the pop-up then calls init, which keeps the sale, binds the button and passes
 * the sale's gift to initRewards. That step fills rows from the top of a fixed order, hides the
 * rest and picks the layout for the number used.
 */
#include "events/travel/screens/travel_event_sale_pop_up.h"

#include "core/translation/translation.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr float kTitleY = 330.0f;
constexpr float kRowsY = 40.0f;
constexpr float kRowSpacing = 240.0f;
constexpr float kBuyY = -330.0f;

void buildTravelEventParisSalePopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<TravelEventParisSalePopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    ui::Label& title = sale_widgets::addText(content, "PopUpTitle", 0.0f, kTitleY, 720, 90, 60);
    title.setFont(render::FontFace::Bold);
    popUp->popUpTitle = &title;
    engine::GameObject& rows = placeObject("Rewards", content, 0.0f, 0.0f);
    std::vector<engine::GameObject*> places;
    for (std::size_t i = 0; i < TravelEventParisSalePopUp::kMaxRows; ++i) {
        // Rows are centred on the middle one: indexes 0, 1 and 2 give x = -240, 0 and 240.
        EventPurchaseItem& row = buildEventPurchaseRow(rows, "Reward" + std::to_string(i),
                                                       (static_cast<float>(i) - 1.0f) * kRowSpacing, kRowsY);
        popUp->rewards.emplace_back(&row);
        // The layout variants need the row objects themselves, in the same order as `rewards`.
        places.push_back(&row.gameObject());
    }
    auto* layout = rows.addComponent<StateLayout>();
    // One variant for each possible number of rows, named by countName; initRewards selects by the
    // same name, so both must keep using it.
    for (std::size_t count = 1; count <= TravelEventParisSalePopUp::kMaxRows; ++count) {
        layout->variants.push_back(
            sale_widgets::rowState(std::string(sale_widgets::countName(count)), places, count, kRowSpacing, kRowsY));
    }
    // Runs after the last variant has been added, so that the cache covers all three.
    layout->rebuildCache();
    popUp->rewardsCountLayout = layout;
    popUp->buyButton = &addPopUpButton(content, "BuyButton", 0.0f, kBuyY, "");
}

}  // namespace

void TravelEventSalePopUp::init(const SalePtr& shown) {
    // The sale has to be kept before purchaseInfo below, which takes no argument and depends on
    // what the pop-up already holds.
    keepSale(shown);
    if (ui::Label* title = popUpTitle.get()) title->setText(getPopUpTitle());
    bindBuyButton(buyButton.get(), RefererCategory::TravelEventSale);
    // Without purchase info the rows stay as the builder left them, and no layout state is chosen.
    if (const std::optional<SalePurchaseInfo> info = purchaseInfo()) initRewards(info->saleBenefit);
}

std::string TravelEventSalePopUp::getPopUpTitle() const {
    return Translation::_("Event Purchase");
}

void TravelEventParisSalePopUp::showPopUp(GameScene* parent, const SalePtr& sale, OfferPopUpCallbacks callbacks) {
    // The callback captures the sale by value, so it holds its own handle whenever the pop-up
    // becomes ready.
    showOfferPopUp<TravelEventParisSalePopUp>(parent, kScene, std::move(callbacks),
                                              [sale](TravelEventParisSalePopUp& popUp) { popUp.init(sale); });
}

void TravelEventParisSalePopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildTravelEventParisSalePopUp);
}

// Rewards take rows in this order: crystals, boosters, energy, merge items, unlimited energy. A
// gift of crystals, two kinds of booster and energy fills the three rows with the first three, and
// the energy gets no row.
void TravelEventParisSalePopUp::initRewards(const BonusGift& gift) {
    using Type = EventPurchaseItem::SaleRewardType;
    std::size_t next = 0;
    // Limited by the rows that exist as well as by kMaxRows, since the layout has no variant
    // beyond three.
    const std::size_t rows = std::min(rewards.size(), kMaxRows);
    auto add = [&](Type type, std::int64_t amount, const Booster* booster, const MergeItemPtr& item) {
        if (next >= rows) return;
        if (EventPurchaseItem* row = rewards[next].get()) row->initItem(type, amount, booster, item);
        // Advances even when the reference is empty, so a missing row uses up its place and later
        // rewards do not move into it.
        ++next;
    };
    if (gift.crystals > 0) add(Type::Crystals, gift.crystals, nullptr, nullptr);
    for (const auto& [booster, quantity] : BoostersBalanceReader::getBoostersQuantities(gift)) {
        add(Type::Booster, quantity, &booster, nullptr);
    }
    if (gift.energy > 0) add(Type::Energy, gift.energy, nullptr, nullptr);
    for (const MergeItemBenefit& merge : gift.mergeItems) add(Type::Items, merge.amount, nullptr, merge.item());
    if (gift.unlimitedEnergy > 0) {
        add(Type::UnlimitedEnergy, static_cast<std::int32_t>(gift.unlimitedEnergy), nullptr, nullptr);
    }
    // Runs to the end of the list, not to `rows`, so that rows beyond the limit are hidden too.
    for (std::size_t i = next; i < rewards.size(); ++i) {
        if (EventPurchaseItem* row = rewards[i].get()) row->gameObject().setActive(false);
    }
    filled_ = next;
    // The variants start at one row, so an empty gift hides each row and leaves the layout state
    // alone.
    if (StateLayout* layout = rewardsCountLayout.get(); layout != nullptr && next > 0) {
        layout->setState(sale_widgets::countName(next));
    }
}

}  // namespace bw
