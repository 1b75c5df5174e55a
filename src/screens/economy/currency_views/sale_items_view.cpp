/*
 * Turns a gift into a list of prize items and writes them into the view's slot widgets. The entry
 * points differ in whether they also pick the layout state for the number of items: init() with a
 * gift leaves the layout alone, while the id variant goes through initDesign(). Both end in
 * fill(), which skips empty widget references.
 */
#include "screens/economy/currency_views/sale_items_view.h"

#include <algorithm>

#include "game/economy/wallet/boosters_balance_reader.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "platform/engine/log.h"

namespace bw {

std::string_view stateName(SaleItemsView::PurchaseCountState state) {
    static constexpr std::string_view kNames[] = {"One", "Two", "Three", "Four", "Five"};
    // States start at 1, so One maps to index 0. A value of 0 wraps round to a huge unsigned index
    // and ends as an empty name.
    const auto index = static_cast<std::size_t>(state) - 1;
    return index < std::size(kNames) ? kNames[index] : std::string_view();
}

std::vector<SaleItemsView::Item> SaleItemsView::getItemsList(const BonusGift* gift) const {
    std::vector<Item> items;
    if (gift == nullptr) {
        engine::Log::error("No benefit for purchase with id: " + purchaseId);
        return items;
    }
    for (const auto& [booster, amount] : BoostersBalanceReader::getBoostersQuantities(*gift)) {
        Item item;
        item.state = PopUpPurchaseItem::PurchaseModeState::Booster;
        item.quantity = amount;
        item.boosterId = booster;
        items.push_back(item);
    }
    if (gift->unlimitedEnergy > 0) {
        Item item;
        item.state = PopUpPurchaseItem::PurchaseModeState::Energy;
        item.quantity = gift->unlimitedEnergy;
        items.push_back(item);
    }
    return items;
}

void SaleItemsView::init(const std::string& id) {
    purchaseId = id;
    const BonusGift* gift = PricelistManager::hasInstance()
                                ? PricelistManager::Instance().priceList().getPurchaseBenefit(id, std::nullopt)
                                : nullptr;
    if (gift == nullptr) {
        engine::Log::error("No purchase for id: " + id);
        return;
    }
    initDesign(*gift);
}

void SaleItemsView::init(const BonusGift& gift) {
    const std::vector<Item> items = getItemsList(&gift);
    fill(items, items.size());
}

void SaleItemsView::initWithDesign(const BonusGift& gift) {
    init(gift);
    initDesign(gift);
}

void SaleItemsView::initDesign(const BonusGift& gift) {
    const std::vector<Item> items = getItemsList(&gift);
    // The smallest limit wins: seven items with six widgets give 5, the highest state the layout
    // has. With a count of 0 the layout keeps its state.
    const std::size_t count = std::min({items.size(), kMaxItems, purchaseItems.size()});
    if (StateLayout* layout = purchaseCountStateLayout.get(); layout != nullptr && count > 0) {
        layout->setState(static_cast<PurchaseCountState>(count));
    }
    fill(items, count);
}

// The second bound matters for init(), which passes the full item count however few widgets there
// are.
void SaleItemsView::fill(const std::vector<Item>& items, std::size_t count) {
    for (std::size_t i = 0; i < count && i < purchaseItems.size(); ++i) {
        if (PopUpPurchaseItem* widget = purchaseItems[i].get()) widget->init(items[i]);
    }
}

}  // namespace bw
