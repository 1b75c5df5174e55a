#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace bw {

enum class BonusGiftPrizeType : std::int32_t {
    Coins = 0,
    Energy = 1,
    Crystals = 2,
    BoosterSplit = 3,
    BoosterSupercharger = 4
};
enum class DisplayLayout : std::int32_t { OnlySprite = 0, SpriteAndQuantity = 1, SpriteAndAnimation = 2, All = 3 };
enum class PrizeHolderLayout : std::int32_t {
    OnePrize = 1,
    TwoPrizes = 2,
    ThreePrizes = 3,
    FourPrizes = 4,
    FivePrizes = 5
};

std::string_view stateName(BonusGiftPrizeType type);
std::string_view stateName(DisplayLayout layout);
std::string_view stateName(PrizeHolderLayout layout);

struct BonusGiftPrize {
    BonusGiftPrizeType type = BonusGiftPrizeType::Coins;
    std::int32_t quantity = 0;

    friend bool operator==(const BonusGiftPrize&, const BonusGiftPrize&) = default;
};

// What a reward holds, as the prize rows read it: energy, crystals and the two boosters' quantities.
struct BonusGiftAmounts {
    std::int32_t energy = 0;
    std::int32_t crystals = 0;
    std::int32_t boosterSplit = 0;
    std::int32_t boosterSupercharger = 0;
};

// Energy, crystals, the split booster and the supercharger, each only above 0; coins never.
std::vector<BonusGiftPrize> bonusGiftPrizeList(const BonusGiftAmounts& gift);

}  // namespace bw
