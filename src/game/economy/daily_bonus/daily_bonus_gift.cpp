/*
 * Turns a wheel sector and a multiplier into a prize. Crystals, energy, boosters and board items
 * travel inside the BonusGift, while coins travel in the separate field of DailyBonusGift, so
 * whoever grants a prize has to handle both.
 */
#include "game/economy/daily_bonus/daily_bonus_gift.h"

#include <string>

#include "game/economy/wallet/boosters_balance_reader.h"

namespace bw {

namespace {

constexpr const char* kMainBoard = "main";
constexpr std::int32_t kCrystals = 25;
constexpr std::int32_t kEnergy = 50;
constexpr std::int32_t kCoins = 100;

// Builds a gift of board items only: the group "chest-levelup" with amount 3 becomes three of
// "chest-levelup:0" for the main board.
BonusGift items(std::initializer_list<const char*> groups, std::int32_t amount) {
    BonusGift gift;
    for (const char* group : groups) gift.mergeItems.emplace_back(std::string(group) + ":0", amount, kMainBoard);
    return gift;
}

}  // namespace

const char* modeName(DailyBonusMode mode) {
    switch (mode) {
        case DailyBonusMode::Simple:
            return "Simple";
        case DailyBonusMode::RewardedVideo:
            return "RewardedVideo";
        case DailyBonusMode::RewardedVideoNoFill:
            return "RewardedVideoNoFill";
        case DailyBonusMode::NotAvailable:
            return "NotAvailable";
        case DailyBonusMode::Crystals:
            return "Crystals";
    }
    // Reached only by a value outside the enumeration, for instance one cast from an integer.
    return "";
}

std::optional<DailyBonusGift> dailyBonusSectorGift(std::int32_t sector, std::int32_t m) {
    BonusGift gift;
    switch (sector) {
        case 0:
            gift.crystals = kCrystals * m;
            return DailyBonusGift::create(gift, DailyBonusGiftType::Crystals);
        // The item catalogue has no booster pieces: the two booster sectors give the boosters their icons show.
        case 1:
            BoostersBalanceReader::setBoosterQuantity(gift, Booster::Breakdown, m);
            return DailyBonusGift::create(gift, DailyBonusGiftType::BoosterSplitPiece);
        case 2:
        case 6:
            // The gift stays empty here; with m = 3 the prize is 300 coins in the field beside it.
            return DailyBonusGift::create(gift, DailyBonusGiftType::Coins, kCoins * m);
        case 3:
            return DailyBonusGift::create(items({"chest-levelup"}, m), DailyBonusGiftType::SmallChest);
        case 4:
            gift.energy = kEnergy * m;
            return DailyBonusGift::create(gift, DailyBonusGiftType::Energy);
        case 5:
            BoostersBalanceReader::setBoosterQuantity(gift, Booster::Supercharger, m);
            return DailyBonusGift::create(gift, DailyBonusGiftType::BoosterSuperchargerPiece);
        case 7:
            // This assignment replaces the whole gift, so the crystals must be set after it. With
            // m = 3 the jackpot holds three of each chest and 75 crystals.
            gift = items({"chest-levelup", "chest-energy"}, m);
            gift.crystals = kCrystals * m;
            return DailyBonusGift::create(gift, DailyBonusGiftType::Jackpot);
        default:
            return std::nullopt;
    }
}

}  // namespace bw
