/*
 * Builds and fills the reward rows that sale pop-ups show, in two kinds: a plain reward row and an
 * event purchase row. The build functions create the objects, wire them into the row's fields and
 * list which objects belong to each layout state. The init methods then select the state for a
 * reward type and write the amount and picture. A row therefore has to be built before it is
 * filled, and it can be filled again with another type.
 */
#include "screens/sales/sale_reward_rows.h"

#include <fmt/format.h>

#include "core/time/numbers_format.h"
#include "core/time/time_format_ms.h"
#include "core/translation/translation.h"
#include "screens/economy/currency_views/pop_up_purchase_item.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/resources/global_icon_storage.h"

namespace bw {

namespace {

constexpr int kRowWidth = 160;
constexpr int kRowHeight = 240;
constexpr int kIconSize = 130;
// Taken about its centre, the 130 picture at 30 spans -35 to 95, which leaves the amount at -85
// clear of it.
constexpr float kIconY = 30.0f;
constexpr float kAmountY = -85.0f;

std::string crystalsSprite() {
    return "panel_icons/crystals";
}

}  // namespace

std::string mergeItemSprite(const MergeItem& item) {
    // Group "energy" at level 4 gives "items/energy/4", the same form as the fixed item pictures
    // used elsewhere.
    return fmt::format("items/{}/{}", item.groupId, item.level);
}

void SaleRewardOneItem::initCoins(std::int64_t amount) {
    initReward(SaleRewardType::Coins, nullptr, amount, nullptr);
}

void SaleRewardOneItem::initCrystals(std::int64_t amount) {
    initReward(SaleRewardType::Crystals, nullptr, amount, nullptr);
}

void SaleRewardOneItem::initBoosters(Booster booster, std::int64_t amount) {
    initReward(SaleRewardType::Booster, nullptr, amount, &booster);
}

void SaleRewardOneItem::initMergeItem(const MergeItemPtr& item, std::int64_t amount) {
    initReward(SaleRewardType::Item, item, amount, nullptr);
}

// The init methods above all end here; item and booster are null where the type has no use for
// them. The row's parts are optional, and a missing one is skipped while the rest is still filled.
void SaleRewardOneItem::initReward(SaleRewardType type, const MergeItemPtr& item, std::int64_t amount,
                                   const Booster* booster) {
    type_ = type;
    if (StateLayout* layout = rewardLayout.get()) layout->setState(type);
    const bool currency = type == SaleRewardType::Coins || type == SaleRewardType::Crystals;
    if (currency) {
        if (ui::Label* label = currencyLabel.get()) {
            label->setText(NumbersFormat::formatLongNumber(static_cast<std::int32_t>(amount)));
            // Coins and crystals share this label, so the colour is set on each fill and does not
            // linger from the other currency.
            label->setColor(type == SaleRewardType::Coins ? coinsLabelColor : crystalsLabelColor);
        }
    } else if (ui::Label* label = boosterLabel.get()) {
        // An amount of 5 reads "x5", without the grouping that currencies get.
        label->setText("x" + std::to_string(amount));
    }
    ui::Sprite* sprite = rewardSprite.get();
    if (sprite == nullptr) return;
    // Coins and crystals have fixed pictures in their own states, so only boosters and items set
    // this sprite. If the booster or item is null, the sprite keeps what it had.
    if (type == SaleRewardType::Booster && booster != nullptr) sprite->setSprite(boosterSpriteName(*booster));
    if (type == SaleRewardType::Item && item) sprite->setSprite(mergeItemSprite(*item));
}

void EventPurchaseItem::initItem(SaleRewardType type, std::int64_t amount, const Booster* booster,
                                 const MergeItemPtr& item) {
    type_ = type;
    if (StateLayout* layout = rewardTypeLayout.get()) layout->setState(type);
    if (ui::Label* label = rewardAmountLabel.get()) {
        switch (type) {
            case SaleRewardType::Booster:
            case SaleRewardType::Items:
                // An amount of 3 reads "x3" where the translation keeps the pattern, but a
                // language may place the number differently.
                label->setText(Translation::_("x{0}", {{"0", std::to_string(amount)}}));
                break;
            case SaleRewardType::UnlimitedEnergy:
                // Here the amount is a length of time, not a count.
                label->setText(TimeFormatMS::formatTimeSingleComponent(amount));
                break;
            // Coins, crystals and energy come here.
            default:
                label->setText(NumbersFormat::formatLongNumber(static_cast<std::int32_t>(amount)));
                break;
        }
        // One label serves all types, so both branches set colour and effect; otherwise a row
        // refilled from a booster to coins would keep its outline.
        if (type == SaleRewardType::Crystals || type == SaleRewardType::Coins) {
            label->setColor(type == SaleRewardType::Crystals ? crystalsLabelColor : coinsLabelColor);
            label->setEffect(ui::LabelEffect::None);
        } else {
            label->setColor(defaultColor);
            label->setEffect(ui::LabelEffect::Outline);
            label->setEffectColor(render::Color::fromBytes(52, 40, 30));
        }
    }
    ui::Sprite* icon = rewardIcon.get();
    if (icon == nullptr) return;
    switch (type) {
        case SaleRewardType::Coins:
            icon->setSprite(coinsSprite);
            break;
        case SaleRewardType::Crystals:
            icon->setSprite(crystalsSprite);
            break;
        case SaleRewardType::Energy: {
            GlobalIconStorage* icons = GlobalIconStorage::Instance();
            // The stored icon is used if there is one; a missing storage and a missing "energy"
            // entry both fall back to the panel icon.
            const std::optional<std::string> energy =
                icons != nullptr ? icons->dailyOfferStorage.getIcon(std::string("energy")) : std::nullopt;
            icon->setSprite(energy.value_or("panel_icons/energy"));
            break;
        }
        case SaleRewardType::Booster:
            if (booster != nullptr) icon->setSprite(boosterSpriteName(*booster));
            break;
        case SaleRewardType::Items:
            if (item) icon->setSprite(mergeItemSprite(*item));
            break;
        // Nothing to set: this type's state shows its own fixed picture, made in
        // buildEventPurchaseRow.
        case SaleRewardType::UnlimitedEnergy:
            break;
    }
}

// The names are the state keys used when a row is built, so two types must not share one. With no
// default case, compilers can warn about an enumerator left out here, and the last return covers
// values outside the enum.
std::string_view stateName(SaleRewardOneItem::SaleRewardType type) {
    using T = SaleRewardOneItem::SaleRewardType;
    switch (type) {
        case T::Coins:
            return "Coins";
        case T::Crystals:
            return "Crystals";
        case T::Booster:
            return "Booster";
        case T::Item:
            return "Item";
    }
    return "";
}

// A separate overload because the two row classes each nest their own SaleRewardType; this one has
// "Items" where the other has "Item".
std::string_view stateName(EventPurchaseItem::SaleRewardType type) {
    using T = EventPurchaseItem::SaleRewardType;
    switch (type) {
        case T::Coins:
            return "Coins";
        case T::Booster:
            return "Booster";
        case T::Crystals:
            return "Crystals";
        case T::Items:
            return "Items";
        case T::Energy:
            return "Energy";
        case T::UnlimitedEnergy:
            return "UnlimitedEnergy";
    }
    return "";
}

SaleRewardOneItem& buildSaleRewardRow(engine::GameObject& parent, const std::string& name, float x, float y) {
    engine::GameObject& object = placeObject(name, parent, x, y);
    addBlock(object, kRowWidth, kRowHeight, sale_widgets::kPlate, 2);
    auto* row = object.addComponent<SaleRewardOneItem>();
    row->rewardSprite = &sale_widgets::addPicture(object, "Sprite", 0.0f, kIconY, kIconSize, "");
    row->currencyLabel = &sale_widgets::addText(object, "Currency", 0.0f, kAmountY, kRowWidth - 10, 60, 40);
    // Sits at the same place as the currency label; no state lists both, so a reward uses one or
    // the other.
    row->boosterLabel = &sale_widgets::addText(object, "Amount", 0.0f, kAmountY, kRowWidth - 10, 60, 40);
    engine::GameObject& coins = placeObject("Coins", object, 0.0f, kIconY);
    sale_widgets::addPicture(coins, "Icon", 0.0f, 0.0f, kIconSize, "panel_icons/coins", 4);
    engine::GameObject& crystals = placeObject("Crystals", object, 0.0f, kIconY);
    sale_widgets::addPicture(crystals, "Icon", 0.0f, 0.0f, kIconSize, crystalsSprite(), 4);
    engine::GameObject* sprite = &row->rewardSprite->gameObject();
    engine::GameObject* currency = &row->currencyLabel->gameObject();
    engine::GameObject* amount = &row->boosterLabel->gameObject();
    using T = SaleRewardOneItem::SaleRewardType;
    // The states must agree with initReward: coins and crystals pair a fixed picture with the
    // currency label, while boosters and items pair the changeable sprite with the amount label.
    row->rewardLayout = &sale_widgets::addStates(object, {{std::string(stateName(T::Coins)), {&coins, currency}},
                                                          {std::string(stateName(T::Crystals)), {&crystals, currency}},
                                                          {std::string(stateName(T::Booster)), {sprite, amount}},
                                                          {std::string(stateName(T::Item)), {sprite, amount}}});
    return *row;
}

EventPurchaseItem& buildEventPurchaseRow(engine::GameObject& parent, const std::string& name, float x, float y) {
    engine::GameObject& object = placeObject(name, parent, x, y);
    addBlock(object, 220, kRowHeight, sale_widgets::kPlate, 2);
    auto* row = object.addComponent<EventPurchaseItem>();
    // initItem reads these two names when it sets a currency picture, so they are filled in before
    // the row is handed out.
    row->coinsSprite = "panel_icons/coins";
    row->crystalsSprite = crystalsSprite();
    row->rewardIcon = &sale_widgets::addPicture(object, "Icon", 0.0f, kIconY, kIconSize, "");
    row->rewardAmountLabel = &sale_widgets::addText(object, "Amount", 0.0f, kAmountY, 210, 60, 40);
    engine::GameObject& unlimited = placeObject("Unlimited", object, 0.0f, kIconY);
    sale_widgets::addPicture(unlimited, "Icon", 0.0f, 0.0f, kIconSize, "items/energy/4", 4);
    engine::GameObject* icon = &row->rewardIcon->gameObject();
    using T = EventPurchaseItem::SaleRewardType;
    std::vector<std::pair<std::string, std::vector<engine::GameObject*>>> states;
    // These types share one icon whose sprite initItem changes. The amount label is in no state's
    // list, since initItem writes it for all types.
    for (T type : {T::Coins, T::Booster, T::Crystals, T::Items, T::Energy}) {
        states.push_back({std::string(stateName(type)), {icon}});
    }
    // Lists its own picture instead of the shared icon, which initItem leaves untouched for this
    // type.
    states.push_back({std::string(stateName(T::UnlimitedEnergy)), {&unlimited}});
    row->rewardTypeLayout = &sale_widgets::addStates(object, states);
    return *row;
}

}  // namespace bw
