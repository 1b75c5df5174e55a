#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/subject.h"
#include "core/time/backend_time.h"
#include "game/economy/sales/sale_history.h"
#include "game/economy/sales/sale_purchase.h"
#include "game/economy/sales/sale_restart_info.h"
#include "screens/economy/sales/sale.h"
#include "screens/economy/sales/sale_services.h"

namespace bw {

// The timed real-money offers: registers the build's offers, starts and finishes them on demand (it has no
// timer: every getActiveSales evaluates), keeps at most two active, restores them after a restart, keeps their
// timestamps in the preferences and every run in the player record's sale history.
//
// Nothing starts before the restore of the active offers has run (its second step): an evaluation before then
// answers the active list as it stands.
class SaleManager : public Manager<SaleManager> {
public:
    using SaleFactoryResultDelegate = std::function<std::shared_ptr<ISaleFactory>()>;

    static constexpr std::string_view Storage_LastSalePrefix = "sm.last_sale.";
    static constexpr std::string_view STORAGE_SALE_RESTART_INFO = "sm.sale_restart_info";
    static constexpr std::size_t MAX_ACTIVE_SALES_COUNT = 2;
    static constexpr std::int64_t BasicSameSaleInterval = 0;
    static constexpr std::int32_t BasicNumberOfPurchases = 1;
    static BackendTime BasicFixedEndTime() { return BackendTime::Unknown(); }

    SaleManager();

    void init() override;

    // Finishes expired offers, refreshes the statuses and starts startable ones; a copy of the active list.
    std::vector<SalePtr> getActiveSales();
    std::shared_ptr<ISaleInfo> getSaleInfoById(const std::string& id) const;
    SalePtr getActiveSaleById(const std::string& id) const;
    SalePtr tryToStartSaleByType(SaleType type);
    void startNewSale(const std::shared_ptr<ISaleInfo>& info, BackendTime endTime);
    void finishActiveSale(const SalePtr& sale);
    // Ends every active offer that a confirmed purchase of that product and extra benefit bought.
    void endSaleIfItIsActive(const std::string& productId, const std::optional<std::string>& extraId);

    bool canStartSale(const std::shared_ptr<ISaleInfo>& info) const;
    bool canStartSale(const std::string& id) const;
    // The limits first, then the offer's own condition.
    bool isStartConditionFullFilled(const std::shared_ptr<ISaleInfo>& info) const;
    SaleStatus getSaleStatusById(const std::string& id) const;
    // The status of the last evaluation; none for an id that is not registered.
    std::optional<SaleStatus> lastSaleStatus(const std::string& id) const;

    bool isTimeToShowPopUp(const Sale& sale) const;
    void commitSaleInfoLastPopUp(const Sale& sale) const;
    void onSalePopUpOpened(const std::shared_ptr<ISaleInfo>& info) const;

    // None, logged, when the price list has no purchase of the offer's product.
    std::optional<SalePurchaseInfo> getSalePurchaseInfo(const ISaleInfo& info) const;
    static std::optional<std::string> getPrice(const ISaleInfo& info, std::int32_t purchaseIndex);
    static std::optional<std::string> getOldPrice(const ISaleInfo& info, std::int32_t purchaseIndex);

    // A copy of the current player's entry.
    std::optional<SaleHistoryInfo> getSaleHistoryInfo(const std::string& id) const;
    void setSaleFinishedTime(BackendTime time, const std::string& id);
    void setSaleBought(bool flag, const std::string& id);
    // Queues a copy of the history in mode SaveImmediately.
    void updateSaleHistory(const SaleHistory& history);

    static SaleLimit smallSalesLimit();
    static SaleLimit energySaleLimit();
    static bool levelIsAppropriate();

    Subject<SalePtr>& saleFinished() { return saleFinished_; }

    bool isSaleActive(const std::string& id);
    const std::vector<std::pair<std::string, std::shared_ptr<ISaleFactory>>>& getAvailableSales() const {
        return availableSales_;
    }
    BackendTime timeOfTheLastSaleEnd(const std::optional<std::string>& idToExclude) const;
    const std::vector<BackendTime>& lastSaleEnd() const { return lastSaleEnd_; }
    bool isRestoreDone() const { return restoreDone_; }
    static bool isFeatureEnabled();
#if BW_DEV_BUILD
    // Development runs with the setting "dev.sales.dormantOffers = on" register the offers this build leaves
    // out (the energy, decoration and contextual offers, then the live events' ones) after the starter-pack
    // family.
    static bool registersDormantOffers();
    // Adds or replaces a live event's offer among the dormant ones; before the engine is made.
    static void addDormantEventSale(std::string id, SaleFactoryResultDelegate make);
#endif

private:
#if BW_DEV_BUILD
    static std::vector<std::pair<std::string, SaleFactoryResultDelegate>>& dormantEventSales();
#endif
    void registerSales();
    void registerSale(const std::string& id);
    engine::Routine readStorageData();
    void restoreActiveSales(const SaleRestartInfoContainer& container);
    void finishActiveSaleIfNeeded();
    void updateSalesStatuses();
    void generateAllAvailableSells();
    std::shared_ptr<ISaleInfo> getSaleInfoToStart(const std::string& id);
    bool hasPriceListPurchase(const ISaleInfo& info);
    void writeSale() const;
    void commitSaleInfoLastTime(const ISaleInfo& info, BackendTime endTime) const;
    std::int64_t getTimeSinceLastSale(const ISaleInfo& info) const;
    std::int64_t getTimeSinceLastPopUp(const ISaleInfo& info) const;
    void saveSaleState(const ISaleInfo& info, OfferState state) const;
    void onMergeEventFinished(const std::vector<std::string>& saleIds);
    void onMergeEventExtended(const std::vector<std::string>& saleIds);
    void updateActiveSaleEndTime(const std::string& id);
    SaleHistory currentHistory() const;
    static std::string storageKey(const std::string& id, std::string_view suffix);

    std::vector<std::pair<std::string, std::shared_ptr<ISaleFactory>>> availableSales_;
    std::optional<std::vector<std::pair<std::string, SaleStatus>>> availableSalesPriorityList_;
    SaleRestartInfoContainer saleInfoContainer_;
    std::vector<std::pair<std::string, SaleFactoryResultDelegate>> salesToRegister_;
    std::map<std::string, bool> salesStatuses_;
    std::vector<SalePtr> activeSales_;
    std::vector<BackendTime> lastSaleEnd_;
    Subject<SalePtr> saleFinished_;
    bool restoreDone_ = false;
    std::set<std::string> loggedWithoutPurchase_;
};

}  // namespace bw
