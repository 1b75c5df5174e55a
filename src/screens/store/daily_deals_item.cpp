/*
 * Builds one reward row of the daily deal and fills it with a picture, an amount and a background
 * that fits the reward type. create assembles the object tree and hands the row references to its
 * parts. Later init, initBooster or initMergeItem choose the picture in their own way and meet in
 * initItem, which sets the background, the text and the sprite. The static helpers hold the
 * per-type choices, so a new reward type has to be added to the type list and to the switches
 * here.
 */
#include "screens/store/daily_deals_item.h"

#include <string>

#include "core/time/numbers_format.h"
#include "core/time/time_format_ms.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "screens/store/store_parts.h"
#include "shell/resources/global_icon_storage.h"

namespace bw {

namespace {

// create makes a background and a layout state for the types in this list, so a type left out here
// would have no state of its own in the row.
constexpr DailyDealsRewardType kAllTypes[] = {DailyDealsRewardType::Coins,    DailyDealsRewardType::Booster,
                                              DailyDealsRewardType::Crystals, DailyDealsRewardType::Items,
                                              DailyDealsRewardType::Energy,   DailyDealsRewardType::UnlimitedEnergy};

// Both energy types share one colour. White is reached just for a value outside the enum, since
// the switch names the six enumerators and has no default.
render::Color rowColor(DailyDealsRewardType type) {
    switch (type) {
        case DailyDealsRewardType::Coins:
            return render::Color::fromBytes(250, 226, 160);
        case DailyDealsRewardType::Booster:
            return render::Color::fromBytes(214, 196, 240);
        case DailyDealsRewardType::Crystals:
            return render::Color::fromBytes(196, 220, 250);
        case DailyDealsRewardType::Items:
            return render::Color::fromBytes(210, 236, 200);
        case DailyDealsRewardType::Energy:
        case DailyDealsRewardType::UnlimitedEnergy:
            return render::Color::fromBytes(250, 210, 190);
    }
    return render::Color::white();
}

// The sprite of the name in the storage once the icon registry has started; the name itself before.
std::string iconFrom(IconStorage GlobalIconStorage::*storage, const std::string& name) {
    // The member pointer picks which storage of the registry to search. A name the storage does
    // not know also comes back unchanged, so the caller gets a string in every case and needs no
    // check.
    GlobalIconStorage* icons = GlobalIconStorage::Instance();
    if (!icons || name.empty()) return name;
    return (icons->*storage).getIcon(name).value_or(name);
}

}  // namespace

// The text serves twice in create: as the id of the layout state and as the tail of the
// background's object name, so Coins gives the state "Coins" and the object "BackCoins".
std::string_view stateName(DailyDealsRewardType type) {
    switch (type) {
        case DailyDealsRewardType::Coins:
            return "Coins";
        case DailyDealsRewardType::Booster:
            return "Booster";
        case DailyDealsRewardType::Crystals:
            return "Crystals";
        case DailyDealsRewardType::Items:
            return "Items";
        case DailyDealsRewardType::Energy:
            return "Energy";
        case DailyDealsRewardType::UnlimitedEnergy:
            return "UnlimitedEnergy";
    }
    return "";
}

// Returns a row with its backgrounds, icon and label in place but no reward yet; one of the init
// methods has to follow before it shows anything useful.
DailyDealsItem& DailyDealsItem::create(engine::GameObject& parent, std::string_view name, float x, float y) {
    engine::GameObject& row = placeObject(std::string(name), parent, x, y);
    auto* item = row.addComponent<DailyDealsItem>();
    auto* states = row.addComponent<StateLayout>();
    // One background per type is stacked at the same spot, and each state lists just its own
    // background as visible, so changing the state swaps the colour of the row.
    for (const DailyDealsRewardType type : kAllTypes) {
        engine::GameObject& back = placeObject("Back" + std::string(stateName(type)), row, 0.0f, 0.0f);
        store_parts::addSprite(back, "", kWidth, kHeight, rowColor(type), 2);
        StateLayoutVariant state;
        state.id = std::string(stateName(type));
        state.visibleNodes.push_back({&back});
        states->variants.push_back(std::move(state));
    }
    // Runs after the loop because the variants were pushed straight into the list; the cache has
    // to be built from the full set.
    states->rebuildCache();
    item->rewardAmountLayout = states;
    item->rewardIcon =
        &store_parts::addSprite(placeObject("Icon", row, 0.0f, 25.0f), "", 150, 150, render::Color::white(), 3);
    ui::Label& amount = store_parts::addBoldLabel(placeObject("Amount", row, 0.0f, -85.0f), "", kWidth - 30, 44,
                                                  render::Color::fromBytes(110, 70, 40));
    // The CandyLabel sits on the same object as the plain label, and the row keeps the CandyLabel,
    // through which initItem writes the amount.
    auto* label = amount.gameObject().addComponent<CandyLabel>();
    item->rewardAmountLabel = label;
    return *item;
}

// Fits the four types for which getSprite names a picture. Boosters and merge items differ from
// one to the next, so their callers pass the name or sprite through the two methods below.
void DailyDealsItem::init(DailyDealsRewardType type, std::int64_t amount) {
    initItem(type, amount, getSprite(type));
}

void DailyDealsItem::initBooster(std::string_view boosterName, std::int64_t amount) {
    // The icon is a temporary string passed as a view. It lives until this statement ends, so
    // initItem can read it during the call but must not keep the view.
    initItem(DailyDealsRewardType::Booster, amount,
             iconFrom(&GlobalIconStorage::boosterIcons, std::string(boosterName)));
}

void DailyDealsItem::initMergeItem(std::string_view itemSprite, std::int64_t amount) {
    initItem(DailyDealsRewardType::Items, amount, itemSprite);
}

// The common end of the three init methods. Each part is checked by itself, so a row without, say,
// an icon still gets its background and amount. Calling it again replaces the earlier reward.
void DailyDealsItem::initItem(DailyDealsRewardType type, std::int64_t amount, std::string_view icon) {
    if (StateLayout* layout = rewardAmountLayout.get()) layout->setState(type);
    if (CandyLabel* label = rewardAmountLabel.get()) label->setText(getCorrectLabelFormat(type, amount));
    if (ui::Sprite* sprite = rewardIcon.get()) sprite->setSprite(icon);
}

// Countable rewards get a multiplier, unlimited energy is a length of time and the rest are plain
// numbers. A booster with amount 3 fills the pattern as "x3", while 3 coins go to the number
// formatter.
std::string DailyDealsItem::getCorrectLabelFormat(DailyDealsRewardType type, std::int64_t amount) {
    switch (type) {
        case DailyDealsRewardType::Booster:
        case DailyDealsRewardType::Items:
            return Translation::_("x{0}", {{"0", std::to_string(amount)}});
        case DailyDealsRewardType::UnlimitedEnergy:
            return TimeFormatMS::formatTimeSingleComponent(amount);
        case DailyDealsRewardType::Coins:
        case DailyDealsRewardType::Crystals:
        case DailyDealsRewardType::Energy:
            break;
    }
    // The formatter is given a 32-bit value, so amounts of coins, crystals and energy have to fit
    // in that range.
    return NumbersFormat::formatLongNumber(static_cast<std::int32_t>(amount));
}

// Coins have a storage of their own, and the other three pictures come from the daily offer
// storage. Booster and Items break out of the switch because the type alone does not tell which
// picture they need.
std::string DailyDealsItem::getSprite(DailyDealsRewardType type) {
    switch (type) {
        case DailyDealsRewardType::Coins:
            return iconFrom(&GlobalIconStorage::coinsStorage, "coins-pack2");
        case DailyDealsRewardType::Crystals:
            return iconFrom(&GlobalIconStorage::dailyOfferStorage, "crystal");
        case DailyDealsRewardType::Energy:
            return iconFrom(&GlobalIconStorage::dailyOfferStorage, "energy");
        case DailyDealsRewardType::UnlimitedEnergy:
            return iconFrom(&GlobalIconStorage::dailyOfferStorage, "unlimitedEnergy");
        case DailyDealsRewardType::Booster:
        case DailyDealsRewardType::Items:
            break;
    }
    return "";
}

}  // namespace bw
