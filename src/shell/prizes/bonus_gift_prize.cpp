/*
 * Turns the prize enums into state names and a gift's amounts into the ordered prize list that the
 * prize rows show. The list's length also serves as the PrizeHolderLayout value.
 */
#include "shell/prizes/bonus_gift_prize.h"

namespace bw {

std::string_view stateName(BonusGiftPrizeType type) {
    switch (type) {
        case BonusGiftPrizeType::Coins:
            return "Coins";
        case BonusGiftPrizeType::Energy:
            return "Energy";
        case BonusGiftPrizeType::Crystals:
            return "Crystals";
        case BonusGiftPrizeType::BoosterSplit:
            return "BoosterSplit";
        case BonusGiftPrizeType::BoosterSupercharger:
            return "BoosterSupercharger";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number. With no
    // default case in the switch, compilers can warn when a new enumerator has no name.
    return "";
}

std::string_view stateName(DisplayLayout layout) {
    switch (layout) {
        case DisplayLayout::OnlySprite:
            return "OnlySprite";
        case DisplayLayout::SpriteAndQuantity:
            return "SpriteAndQuantity";
        case DisplayLayout::SpriteAndAnimation:
            return "SpriteAndAnimation";
        case DisplayLayout::All:
            return "All";
    }
    return "";
}

std::string_view stateName(PrizeHolderLayout layout) {
    switch (layout) {
        case PrizeHolderLayout::OnePrize:
            return "OnePrize";
        case PrizeHolderLayout::TwoPrizes:
            return "TwoPrizes";
        case PrizeHolderLayout::ThreePrizes:
            return "ThreePrizes";
        case PrizeHolderLayout::FourPrizes:
            return "FourPrizes";
        case PrizeHolderLayout::FivePrizes:
            return "FivePrizes";
    }
    return "";
}

// The order of the candidates is the order of the cells on screen. Energy 5, crystals 0, split 2
// and supercharger 0 give Energy 5 and BoosterSplit 2; the length 2 then selects TwoPrizes. At
// most four prizes can result.
std::vector<BonusGiftPrize> bonusGiftPrizeList(const BonusGiftAmounts& gift) {
    const BonusGiftPrize candidates[] = {{BonusGiftPrizeType::Energy, gift.energy},
                                         {BonusGiftPrizeType::Crystals, gift.crystals},
                                         {BonusGiftPrizeType::BoosterSplit, gift.boosterSplit},
                                         {BonusGiftPrizeType::BoosterSupercharger, gift.boosterSupercharger}};
    std::vector<BonusGiftPrize> prizes;
    for (const BonusGiftPrize& prize : candidates) {
        // Drops negative amounts as well as zero, so a listed prize has at least one item.
        if (prize.quantity > 0) prizes.push_back(prize);
    }
    return prizes;
}

}  // namespace bw
