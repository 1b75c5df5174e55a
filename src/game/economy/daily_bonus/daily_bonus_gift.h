#pragma once

#include <cstdint>
#include <optional>

#include "game/economy/wallet/bonus_gift.h"

namespace bw {

enum class DailyBonusMode : std::int32_t {
    Simple = 0,
    RewardedVideo = 1,
    RewardedVideoNoFill = 2,
    NotAvailable = 3,
    Crystals = 4
};
enum class DailyBonusBuyMode : std::int32_t { RewardedVideo = 0, Crystals = 1 };
enum class DailyBonusPricing : std::int32_t { Payer = 0, NonPayer = 1 };

enum class DailyBonusGiftType : std::int32_t {
    Other = 0,
    Coins = 1,
    Crystals = 2,
    Jackpot = 3,
    BoosterSkipTime = 4,
    BoosterSplitPiece = 5,
    Energy = 6,
    ChestGeneratorsParts = 7,
    SmallChest = 8,
    BoosterSuperchargerPiece = 9,
};

// The mode's name, as the pop-up's layout states are named.
const char* modeName(DailyBonusMode mode);

// The prize of one wheel sector. The reward record has no coins: a coin sector carries them beside it.
struct DailyBonusGift {
    BonusGift gift;
    DailyBonusGiftType type = DailyBonusGiftType::Other;
    std::int32_t coins = 0;

    static DailyBonusGift create(BonusGift gift, DailyBonusGiftType type, std::int32_t coins = 0) {
        return {std::move(gift), type, coins};
    }
};

// The prize multiplier of a spin paid with crystals; other spins multiply by 1.
inline constexpr std::int32_t kCrystalSpinMultiplier = 3;

// Sector 0..7 with the multiplier m (kCrystalSpinMultiplier for a crystal spin): 0 crystals 25 m, 1 "split-booster", 2
// and 6 coins 100 m, 3 "chest-levelup", 4 energy 50 m, 5 "supercharger-booster", 7 the jackpot ("chest-levelup",
// "chest-energy" and crystals 25 m). Items are level 0 of their group, m of each, for the main board. None for
// another sector.
std::optional<DailyBonusGift> dailyBonusSectorGift(std::int32_t sector, std::int32_t multiplier);

}  // namespace bw
