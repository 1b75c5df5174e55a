/*
 * Builds and tears down the shared managers that board tests run on. BoardServicesScope drops what
 * an earlier test left and ties the board clock to the queue's server time; startManagers() then
 * initialises the managers, and mainController() is meant for use after that. TablesFixture adds a
 * prepared queue with a fresh record, plus helpers that change the record or read it back.
 */
#include "support/board/tables_fixture.h"

#include "game/board/model/board_clock.h"
#include "game/board/tables/merge_demand_manager.h"
#include "game/board/tables/merge_entities_extensions.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/levels/experience_lock_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/player_experience.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"

namespace bw::test {

void dropBoardManagers() {
    MergeTablesManager::relogin();
    ExperienceLockManager::relogin();
    ExperienceManager::relogin();
    CoinsManager::relogin();
    CrystalsManager::relogin();
    MergeDemandManager::relogin();
}

BoardServicesScope::BoardServicesScope(test::QueueFixture& queue) : queue_(queue), holders_(queue) {
    ItemsList::Instance();
    dropBoardManagers();
    // The clock asks the queue's server time on each reading, so moving that time moves the boards
    // too. The queue is captured by reference, which is why the destructor resets the source.
    BoardClock::setSource([&queue] { return queue.serverTime.backendNow(); });
}

BoardServicesScope::~BoardServicesScope() {
    // Subscriptions end first, while the managers behind them still exist; dropping the managers
    // first could leave handlers pointing at them.
    queue_.localApi.ManagersContext().unsubscribeAll();
    dropBoardManagers();
    BoardClock::setSource(nullptr);
}

void BoardServicesScope::startManagers() {
    ExperienceManager::Instance().init();
    ExperienceLockManager::Instance().init();
    CoinsManager::Instance().init();
    CrystalsManager::Instance().init();
    MergeTablesManager::Instance().init();
}

MergeTableController& BoardServicesScope::mainController() {
    // Casting to a reference throws std::bad_cast if the controller is of another type, so a test
    // stops here instead of going on with a null pointer.
    return dynamic_cast<MergeTableController&>(*MergeTablesManager::Instance().getMainTableController());
}

TablesFixture::TablesFixture() {
    // The services member is already built when this body runs, so old managers are gone and the
    // clock is set before the record is published.
    loop.run(queue.pending.prepareForUse());
    queue.publishFreshRecord();
}

void TablesFixture::setPlayerLevel(std::int32_t level) {
    // Replaces the whole experience entry, with 0 as its second value, so earlier progress in the
    // record is lost. The notification has to follow the write, or listeners would read the old
    // level.
    record().mergeData->experienceInfo = std::make_shared<RawJsonRecord>(PlayerExperience(level, 0).toJSON());
    queue.api.notifyPlayerUpdated();
}

RawJsonRecord* TablesFixture::storedBoard(std::string_view tableId) {
    return MergeEntitiesExtensions::getTable(*record().mergeData, tableId);
}

std::vector<PendingActionParcel> TablesFixture::queuedOf(std::string_view actionId) const {
    std::vector<PendingActionParcel> parcels;
    for (const PendingActionParcel& parcel : queue.pending.holder()->pending_actions) {
        // Parcels are copied, so the result stays valid when the queue later changes, but it
        // doesn't follow those changes.
        if (parcel.actionType == actionId) parcels.push_back(parcel);
    }
    return parcels;
}

std::vector<std::string> itemIds(const MergeContentList& contents) {
    std::vector<std::string> ids;
    for (const MergeCellContentPtr& content : contents) ids.push_back(content->item->serializeId());
    return ids;
}

}  // namespace bw::test
