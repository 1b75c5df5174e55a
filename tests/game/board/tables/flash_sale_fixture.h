/*
 * Supplies the outside world of the flash-sale tests: scripted services, a stand-alone task list
 * and a reader for offer ids. Both classes install themselves in a global slot when built and
 * clear it when destroyed, so one instance of each should live at a time. A test sets their public
 * fields, then calls the demand manager, which reads the fields through the interfaces.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/board/tables/flash_sale_services.h"
#include "game/board/tables/merge_demand_manager.h"
#include "game/board/tables/task_manager_main_tasks_accessor.h"

namespace bw::test {

// Flash-sale services whose answers a test sets; installed for its lifetime. Shown videos wait for the test.
class ScriptedFlashSale : public IFlashSaleServices {
public:
    // The slot keeps this object's address, which is why copying is deleted and the destructor
    // clears it.
    ScriptedFlashSale() { FlashSaleServices::install(this); }
    ~ScriptedFlashSale() override { FlashSaleServices::install(nullptr); }
    ScriptedFlashSale(const ScriptedFlashSale&) = delete;
    ScriptedFlashSale& operator=(const ScriptedFlashSale&) = delete;

    FlashSalePricing flashSalePricing() const override { return pricing; }
    bool isKnownItem(const MergeItem& item) const override {
        // The known set counts only while knowsEverything is false; an empty set then means that
        // no item is known.
        return knowsEverything || known.count(item.serializeId()) > 0;
    }
    void showVideoAndLoadNextRoute(RefererCategory category, const std::string& productId, std::int32_t amount,
                                   const std::optional<InGameEventInfo>&, std::function<void(bool)> callback) override {
        // The callback is kept, not run, so a test can act between the start of a video and its
        // end, for example replace the offer.
        videos.push_back({category, productId, amount, std::move(callback)});
    }
    MergeItemPtr randomFlashSaleChest() override { return nullptr; }
    std::vector<MergeOfferItem> activeEventsFlashSaleItems() override { return eventItems; }

    // What the active board events add to each offer.
    std::vector<MergeOfferItem> eventItems;

    struct Video {
        RefererCategory category;
        std::string productId;
        std::int32_t amount;
        // Call with true for a video watched to its end and with false for one closed early.
        std::function<void(bool)> onEnd;
    };

    FlashSalePricing pricing = FlashSalePricing::Payer;
    bool knowsEverything = true;
    std::set<std::string> known;
    std::vector<Video> videos;
};

// The main world's tasks as the demand reads them: one controller on a board of the test's choice.
class FixtureMainTasks : public IMergeTaskAccess, public IDemandTaskController {
public:
    // The same object serves as task access and as controller, so a test can also pass its address
    // straight to the manager.
    FixtureMainTasks() { TaskManagerMainTasksAccessor::install(this); }
    ~FixtureMainTasks() override { TaskManagerMainTasksAccessor::install(nullptr); }
    FixtureMainTasks(const FixtureMainTasks&) = delete;
    FixtureMainTasks& operator=(const FixtureMainTasks&) = delete;

    bool hasTaskController() const override { return true; }
    bool isRequiredForTask(std::string_view) const override { return false; }
    const IDemandTaskController* demandTaskController() const override { return this; }

    const std::string& controllerId() const override { return id_; }
    // Null unless a test sets a board; the server test does, to receive bought items.
    IMergeTableController* tableController() const override { return board; }
    std::vector<std::vector<MergeItemQuantity>> activeLevelTaskItems() const override { return tasks; }

    // One inner list per task, so the same item in two tasks counts twice.
    std::vector<std::vector<MergeItemQuantity>> tasks;
    IMergeTableController* board = nullptr;

private:
    // controllerId returns a reference, so the string has to be a member. Generated offer items
    // carry this id as their tableId.
    std::string id_ = "main";
};

// The serialize ids of an offer's items, in order.
inline std::vector<std::string> offerIds(const MergeStoreOffer& offer) {
    std::vector<std::string> ids;
    for (const MergeOfferItem& item : offer.offers) ids.push_back(item.itemQuantity.mergeItemSerializationId);
    return ids;
}

}  // namespace bw::test
