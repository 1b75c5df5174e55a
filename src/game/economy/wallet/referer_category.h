#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bw {

// The origin of every spending and earning; the names go to analytics and the values are fixed.
enum class RefererCategory : std::int32_t {
    LevelScene = 3,
    MapScene = 9,
    Unknown = 10,
    GameStore = 11,
    GameStoreFlashSale = 101,
    GameStoreFlashSaleEvent = 102,
    MergeUseEnergy = 103,
    MergeSpeedUp = 104,
    MergeSpeedUpEvent = 105,
    BoardTask = 106,
    MapTask = 107,
    BoosterSkipTime = 108,
    BoosterSplit = 109,
    BoosterSupercharger = 110,
    MergeUnblockCell = 111,
    MergeUnblockCellEvent = 112,
    MergeUnlockBubble = 113,
    MergeUnlockBubbleEvent = 114,
    MergeUnlockChest = 115,
    MergeSell = 116,
    MergeSellUndo = 117,
    MergePickFromBoard = 118,
    RestoredPurchase = 119,
    StarterPack = 120,
    WeekendSale = 121,
    HolidaySale = 122,
    MapTaskSpeedUp = 123,
    MapTaskDecor = 124,
    PiggyBank = 125,
    BonusCollection = 126,
    AnimalSkins = 127,
    TurnOffAds = 128,
    DecorDailyBonusOffer = 129,
    BattlePassRoyaleTicket = 130,
    EnergyPopUp = 131,
    InventoryCapacity = 132,
    DailyBonus = 133,
    Crystals2Coins = 134,
    Organic = 135,
    CoinsForVideo = 136,
    FacebookLogin = 137,
    MultipleRewardedVideo = 138,
    GrowUpEvent = 139,
    MagicBallsEvent = 140,
    TreasureChestEvent = 141,
    RefreshSale = 142,
    DailyDeals = 143,
    EnergySale = 144,
    PetLoverSale = 145,
    InteriorDecoratorSale = 146,
    BoosterDuplicate = 147,
    EventExtend = 148,
    ContextualSale = 149,
    TravelEventSale = 150,
    WeekendTournament = 151,
};

// The enumeration name; a value outside the enumeration gives its number.
std::string refererCategoryName(RefererCategory category);

// Where a spending or purchase comes from; for sales the id is the sale id.
struct PurchaseReferer {
    PurchaseReferer() = default;
    PurchaseReferer(RefererCategory referer, std::string refererId)
        : referer(referer), refererId(std::move(refererId)) {}

    RefererCategory referer = RefererCategory::Unknown;
    std::string refererId;
};

}  // namespace bw
