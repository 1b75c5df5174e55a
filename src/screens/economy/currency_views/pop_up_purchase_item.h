#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/economy/wallet/booster.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// One prize slot of a gift view: a booster, coins or energy (unlimited-energy time) with its amount.
class PopUpPurchaseItem : public engine::Component {
public:
    enum class PurchaseModeState : std::int32_t { Booster = 1, Coins = 2, Energy = 3 };

    // The item a slot shows.
    struct Item {
        PurchaseModeState state = PurchaseModeState::Booster;
        // Unlimited-energy time in milliseconds for an energy item.
        std::int64_t quantity = 0;
        Booster boosterId = Booster::Breakdown;
        std::string iconName;
    };

    // Parts set with the scene; each may be missing.
    bool isNewDesign = false;
    engine::Ref<StateLayout> purchaseModeStateLayout;
    engine::Ref<ui::Sprite> iconSprite;
    engine::Ref<ui::Label> quantity;
    engine::Ref<ui::Label> boostersQuantity;
    engine::Ref<ui::Label> livesQuantity;
    engine::Ref<ui::Label> coinsQuantity;
    engine::Ref<ui::Sprite> livesSprite;
    engine::Ref<ui::Sprite> coinsSprite;

    void init(const Item& item);
    // The icon a flight starts from.
    ui::Sprite* getIconSprite() const;
    PurchaseModeState getIconState() const { return state_; }
    const Item& cachedItem() const { return cachedItem_; }
    bool hasItem() const { return hasItem_; }

private:
    PurchaseModeState state_ = PurchaseModeState::Booster;
    Item cachedItem_;
    bool hasItem_ = false;
};

std::string_view stateName(PopUpPurchaseItem::PurchaseModeState state);
// The sprite of a booster's icon.
std::string boosterSpriteName(Booster booster);

}  // namespace bw
