#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "record/pending/pending_action.h"

namespace bw {

class Player;

// One offer that ever started.
class SaleHistoryInfo : public JSONSupport {
public:
    std::string saleId;
    // Set when a route finishes the offer: bought or declined. A new run keeps it.
    bool hasSaleBought = false;
    // The planned end of the first run, then the moment the offer finished, or its end after an extension.
    BackendTime timeSaleFinished;
    // The offer's parameters of its latest run.
    std::optional<JSONObject> customParameters;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// Every offer that ever ran ("salesHistory" of the ongoing events).
class SaleHistory : public JSONSupport {
public:
    std::vector<SaleHistoryInfo> saleHistoryInfo;

    // Entries without an id are dropped.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

    const SaleHistoryInfo* getSaleInfoById(const std::string& id) const;
    SaleHistoryInfo* getSaleInfoById(const std::string& id);
    bool isContainsSale(const std::string& id) const { return getSaleInfoById(id) != nullptr; }
    void setSaleFinishedTime(BackendTime time, const std::string& id);
    void setSaleBought(bool flag, const std::string& id);
    void addCustomParameters(const std::string& id, JSONObject parameters);
    void addNewHistoryInfo(const std::string& saleId, BackendTime endTime, JSONObject parameters);
};

// "economics.saleHistory.update" {"salesHistory"}: carries a copy of the whole history and replaces every
// queued one. Its replay installs the copy in a new ongoing-events part.
class UpdateSaleHistoryAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "economics.saleHistory.update";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit UpdateSaleHistoryAction(SaleHistory history) : history(std::move(history)) {}
    static std::shared_ptr<UpdateSaleHistoryAction> fromParams(const JSONObject& params);

    SaleHistory history;

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& /*oldAction*/) const override { return true; }
    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// A copy of the record's history; a missing or unreadable one reads as empty (the latter logged).
SaleHistory readSaleHistory(const Player& player);

}  // namespace bw
