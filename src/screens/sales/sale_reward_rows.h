#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/board/model/merge_item.h"
#include "game/economy/wallet/booster.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
class GameObject;
}

// One reward row of an offer pop-up: coins or crystals with their amount, or a booster or merge item with "x"
// and the amount.
class SaleRewardOneItem : public engine::Component {
public:
    enum class SaleRewardType : std::int32_t { Coins = 0, Crystals = 1, Booster = 2, Item = 3 };

    engine::Ref<StateLayout> rewardLayout;
    engine::Ref<ui::Label> currencyLabel;
    engine::Ref<ui::Sprite> rewardSprite;
    engine::Ref<ui::Label> boosterLabel;
    render::Color coinsLabelColor = render::Color::fromBytes(199, 103, 42, 255);
    render::Color crystalsLabelColor = render::Color::fromBytes(67, 114, 190, 255);

    void initCoins(std::int64_t amount);
    void initCrystals(std::int64_t amount);
    void initBoosters(Booster booster, std::int64_t amount);
    void initMergeItem(const MergeItemPtr& item, std::int64_t amount);
    SaleRewardType type() const { return type_; }

private:
    void initReward(SaleRewardType type, const MergeItemPtr& item, std::int64_t amount, const Booster* booster);

    SaleRewardType type_ = SaleRewardType::Coins;
};

// One reward row of the travel-event offer.
class EventPurchaseItem : public engine::Component {
public:
    enum class SaleRewardType : std::int32_t {
        Coins = 0,
        Booster = 1,
        Crystals = 2,
        Items = 3,
        Energy = 4,
        UnlimitedEnergy = 5
    };

    engine::Ref<ui::Label> rewardAmountLabel;
    engine::Ref<ui::Sprite> rewardIcon;
    engine::Ref<StateLayout> rewardTypeLayout;
    std::string coinsSprite;
    std::string crystalsSprite;
    render::Color defaultColor = render::Color::fromBytes(255, 255, 255, 255);
    render::Color coinsLabelColor = render::Color::fromBytes(199, 103, 42, 255);
    render::Color crystalsLabelColor = render::Color::fromBytes(67, 114, 190, 255);

    // The booster for Booster rows, the item for Items rows.
    void initItem(SaleRewardType type, std::int64_t amount, const Booster* booster = nullptr,
                  const MergeItemPtr& item = nullptr);
    SaleRewardType type() const { return type_; }

private:
    SaleRewardType type_ = SaleRewardType::Coins;
};

std::string_view stateName(SaleRewardOneItem::SaleRewardType type);
std::string_view stateName(EventPurchaseItem::SaleRewardType type);

// The board picture of a merge item.
std::string mergeItemSprite(const MergeItem& item);

// Row builders for the offer pop-ups' scenes.
SaleRewardOneItem& buildSaleRewardRow(engine::GameObject& parent, const std::string& name, float x, float y);
EventPurchaseItem& buildEventPurchaseRow(engine::GameObject& parent, const std::string& name, float x, float y);

}  // namespace bw
