#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "game/board/tables/flash_sale_services.h"
#include "game/board/tables/i_demand_task_controller.h"
#include "game/board/tables/merge_demand.h"
#include "game/board/tables/merge_store_offer.h"
#include "game/board/tables/merge_table_pricing.h"
#include "game/board/tables/player_flash_sale_info.h"

namespace bw {

class MergePlayer;

// The item demand of the task controllers' active board tasks, cached per controller until its board's
// item counts change, and the store's flash sale composed from it: the offer, its purchases and the refresh
// state kept in the player record.
class MergeDemandManager : public Manager<MergeDemandManager> {
public:
    static constexpr std::int32_t MIN_LEVEL_FOR_FLASH_SALE = 3;
    static constexpr float OFFER_TARGET_RARITY = 100.0f;
    static constexpr std::int64_t OFFER_EXPIRATION_TIME = 43'200'000;
    static constexpr std::int32_t OFFER_ITEMS = 6;
    static constexpr std::int32_t OFFER_VIDEO_PAYERS_ITEMS = 1;
    static constexpr std::int32_t OFFER_VIDEO_NON_PAYERS_ITEMS = 2;
    static constexpr std::int32_t CRYSTAL_PRICE = 20;
    static constexpr std::int32_t CRYSTALS_LESS_THAN_20_MIN = 5;
    static constexpr std::int32_t CRYSTALS_LESS_THAN_20_MAX = 10;
    static constexpr std::int32_t CRYSTALS_MORE_THAN_20_MIN = 3;
    static constexpr std::int32_t CRYSTALS_MORE_THAN_20_MAX = 5;
    static constexpr std::int64_t REFRESH_SALE_INTERVAL = 43'200'000;
    // The refresh prices in crystals by refresh step; the last one holds for every later step.
    static constexpr std::array<std::int32_t, 5> refreshSaleSteps{10, 20, 40, 80, 100};

    // Takes the main board's prices, follows the merge part of the record (in the managers' context) and lets
    // the refresh step fall back.
    void init() override;

    // An empty demand for no controller. The first request for a controller id follows its board's item counts
    // (in the managers' context); every change clears that id's cache.
    const MergeDemand& getTasksDemand(const IDemandTaskController* demandTaskController);
    // The higher levels of what the tasks name; computed at each call.
    MergeDemand getTasksDemandWithHigherLevels(const IDemandTaskController* demandTaskController) const;

    // Queues a new offer ("merge.store.save-offer", SaveImmediately) unless force is false and the current one
    // has not expired.
    void generateOffer(bool force);
    // True for no offer or one whose end lies before now.
    static bool isExpired(const std::optional<MergeStoreOffer>& offer);
    // A new offer whose first item is free with one more unit, queued.
    void generateTutorialOffer();
    // Six board items from the demand of the main world's tasks: video items first, then crystal items.
    MergeStoreOffer generateNewOffer();
    // Sells one unit of the first item of the current offer with the request's currency and item and units
    // left. A video item answers false at once and is granted when its video ends watched.
    bool buyOfferItem(RefererCategory category, const MergeOfferItem& offerItemRequest,
                      const std::optional<InGameEventInfo>& currentEvent);

    std::int32_t getRefreshSaleCrystalsPrice() const;
    // After the store has charged the refresh price: a new offer and the next refresh step, saved.
    void refreshSale();
    // Lets the refresh step fall back with the time passed.
    void updateTime();

    static std::int32_t getVideoItemsInOffer(FlashSalePricing pricing);
    // Level index at most 1 and not a producer chain.
    static bool isEligibleForVideo(const MergeItemDemand& itemDemand);
    static bool isKnownItem(const MergeItem& item);
    static std::int32_t getOfferPriority(const MergeOfferItem& offerItem);
    // 5 to 10 units for a crystal price up to 20, else 3 to 5.
    std::int32_t calculateOfferItemAmount(const MergeItem& item) const;

    // The record's offer, published on every update.
    BehaviorSubjectRepeat<std::optional<MergeStoreOffer>>& lastOffer() { return lastOffer_; }
    // The record's refresh step (not its price), published when it changes.
    BehaviorSubject<std::int32_t>& currentRefreshPrice() { return currentRefreshPrice_; }
    // The refresh window: it ends refreshMaxTime ms after lastRefreshTime; 0 is not yet computed.
    std::int64_t lastRefreshTime() const { return lastRefreshTime_; }
    std::int64_t refreshMaxTime() const { return refreshMaxTime_; }

private:
    std::optional<MergeStoreOffer> createOfferForItems(const std::vector<MergeItemPtr>& items,
                                                       const std::vector<MergeOfferItem>& videoItems);
    // Grants one unit of the item the offer held at the index when it was sold; the units are counted down in
    // the current offer only when it is still that offer.
    static void fulfillSoldItem(const MergeOfferItem& item, std::size_t index, std::int64_t offerValidUntil);
    void calculateTimeToReduceRefreshSteps();
    void onPlayerUpdated(const MergePlayer& player);
    static std::optional<MergeStoreOffer> currentStoreOffer();
    static PlayerFlashSaleInfo currentFlashSaleInfo();
    static void saveOffer(const MergeStoreOffer& offer);
    static void saveFlashSaleInfo(const PlayerFlashSaleInfo& info);

    // Controller id -> demand; none must be computed.
    std::map<std::string, std::optional<MergeDemand>> demandCaches_;
    MergeDemand emptyDemand_;
    MergeTablePricing defaultPricing_;
    std::int64_t lastRefreshTime_ = 0;
    std::int64_t refreshMaxTime_ = 0;
    BehaviorSubjectRepeat<std::optional<MergeStoreOffer>> lastOffer_{std::nullopt};
    BehaviorSubject<std::int32_t> currentRefreshPrice_{0};
};

}  // namespace bw
