/*
 * Turns a RefererCategory into text: a listed category gives its enumerator's own spelling, and a
 * value that no case matches gives its number in decimal. An unlisted value therefore still yields
 * a non-empty string instead of an error. The mapping keeps no state and goes one way; nothing
 * here turns a name back into a category.
 */
#include "economy/wallet/referer_category.h"

namespace bw {

std::string refererCategoryName(RefererCategory category) {
    // There is no default label, so compilers that check switches over enums can warn about an
    // enumerator without a case. Such an enumerator would otherwise come out as its number, so add
    // the case together with the enumerator.
    switch (category) {
        case RefererCategory::LevelScene: return "LevelScene";
        case RefererCategory::MapScene: return "MapScene";
        // Unknown is a category with a name of its own; it is not what an unlisted value turns
        // into.
        case RefererCategory::Unknown: return "Unknown";
        case RefererCategory::GameStore: return "GameStore";
        case RefererCategory::GameStoreFlashSale: return "GameStoreFlashSale";
        // This text extends the one above, so code that compares names by prefix would mix the
        // two; compare whole names.
        case RefererCategory::GameStoreFlashSaleEvent: return "GameStoreFlashSaleEvent";
        case RefererCategory::MergeUseEnergy: return "MergeUseEnergy";
        case RefererCategory::MergeSpeedUp: return "MergeSpeedUp";
        case RefererCategory::MergeSpeedUpEvent: return "MergeSpeedUpEvent";
        case RefererCategory::BoardTask: return "BoardTask";
        case RefererCategory::MapTask: return "MapTask";
        case RefererCategory::BoosterSkipTime: return "BoosterSkipTime";
        case RefererCategory::BoosterSplit: return "BoosterSplit";
        case RefererCategory::BoosterSupercharger: return "BoosterSupercharger";
        case RefererCategory::MergeUnblockCell: return "MergeUnblockCell";
        case RefererCategory::MergeUnblockCellEvent: return "MergeUnblockCellEvent";
        case RefererCategory::MergeUnlockBubble: return "MergeUnlockBubble";
        case RefererCategory::MergeUnlockBubbleEvent: return "MergeUnlockBubbleEvent";
        case RefererCategory::MergeUnlockChest: return "MergeUnlockChest";
        case RefererCategory::MergeSell: return "MergeSell";
        case RefererCategory::MergeSellUndo: return "MergeSellUndo";
        case RefererCategory::MergePickFromBoard: return "MergePickFromBoard";
        case RefererCategory::RestoredPurchase: return "RestoredPurchase";
        case RefererCategory::StarterPack: return "StarterPack";
        case RefererCategory::WeekendSale: return "WeekendSale";
        case RefererCategory::HolidaySale: return "HolidaySale";
        case RefererCategory::MapTaskSpeedUp: return "MapTaskSpeedUp";
        case RefererCategory::MapTaskDecor: return "MapTaskDecor";
        case RefererCategory::PiggyBank: return "PiggyBank";
        case RefererCategory::BonusCollection: return "BonusCollection";
        case RefererCategory::AnimalSkins: return "AnimalSkins";
        case RefererCategory::TurnOffAds: return "TurnOffAds";
        case RefererCategory::DecorDailyBonusOffer: return "DecorDailyBonusOffer";
        case RefererCategory::BattlePassRoyaleTicket: return "BattlePassRoyaleTicket";
        case RefererCategory::EnergyPopUp: return "EnergyPopUp";
        case RefererCategory::InventoryCapacity: return "InventoryCapacity";
        case RefererCategory::DailyBonus: return "DailyBonus";
        // The digit belongs to the enumerator's spelling and is kept in the text.
        case RefererCategory::Crystals2Coins: return "Crystals2Coins";
        case RefererCategory::Organic: return "Organic";
        case RefererCategory::CoinsForVideo: return "CoinsForVideo";
        case RefererCategory::FacebookLogin: return "FacebookLogin";
        case RefererCategory::MultipleRewardedVideo: return "MultipleRewardedVideo";
        case RefererCategory::GrowUpEvent: return "GrowUpEvent";
        case RefererCategory::MagicBallsEvent: return "MagicBallsEvent";
        case RefererCategory::TreasureChestEvent: return "TreasureChestEvent";
        case RefererCategory::RefreshSale: return "RefreshSale";
        case RefererCategory::DailyDeals: return "DailyDeals";
        case RefererCategory::EnergySale: return "EnergySale";
        case RefererCategory::PetLoverSale: return "PetLoverSale";
        case RefererCategory::InteriorDecoratorSale: return "InteriorDecoratorSale";
        case RefererCategory::BoosterDuplicate: return "BoosterDuplicate";
        case RefererCategory::EventExtend: return "EventExtend";
        case RefererCategory::ContextualSale: return "ContextualSale";
        case RefererCategory::TravelEventSale: return "TravelEventSale";
        case RefererCategory::WeekendTournament: return "WeekendTournament";
    }
    // Reached when the value matches no case, for example one cast from an integer. The cast gives
    // std::to_string a plain number; an unlisted -5 would come out as "-5".
    return std::to_string(static_cast<std::int32_t>(category));
}

}  // namespace bw
