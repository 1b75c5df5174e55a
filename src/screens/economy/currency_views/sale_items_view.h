#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/wallet/bonus_gift.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/economy/currency_views/pop_up_purchase_item.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// The contents of a gift as prize slots: its boosters, then its unlimited-energy time.
class SaleItemsView : public engine::Component {
public:
    using Item = PopUpPurchaseItem::Item;
    enum class PurchaseCountState : std::int32_t { One = 1, Two = 2, Three = 3, Four = 4, Five = 5 };
    static constexpr std::size_t kMaxItems = 5;

    // Parts set with the scene.
    bool ignoreCoins = false;
    engine::Ref<StateLayout> purchaseCountStateLayout;
    std::vector<engine::Ref<PopUpPurchaseItem>> purchaseItems;
    engine::Ref<UTweenable> node;
    std::string purchaseId;

    // Shows the benefit of the price list's purchase of that id (logged when there is none).
    void init(const std::string& id);
    void init(const BonusGift& gift);
    void initWithDesign(const BonusGift& gift);
    void initDesign(const BonusGift& gift);
    // None for a missing gift (logged).
    std::vector<Item> getItemsList(const BonusGift* gift) const;

private:
    void fill(const std::vector<Item>& items, std::size_t count);
};

std::string_view stateName(SaleItemsView::PurchaseCountState state);

}  // namespace bw
