/*
 * Applies gifts holding merge items to player records and checks which items wait on the boards
 * afterwards. The record is changed first and then republished, and the live controller is read
 * only after that. Results are compared across the stored board JSON, the controller's observable
 * pending content and its last published table. The id under which a gift is applied also serves
 * as the changed board's revision.
 */
#include <gtest/gtest.h>

#include "core/json/json_extensions.h"
#include "game/board/tables/debug_table_builder.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/stored_board_json.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

class RewardBoardItemsTest : public test::TablesFixture {
protected:
    void SetUp() override {
        startManagers();
        // This one waiting item is the old entry behind which nothing may be inserted, so each
        // expected pending list ends with paint:0.
        mainController().addItemsToTable({{"paint:0", 1}}, false);
    }

    // Applies the gift to the live record and republishes it, as the queue does with a gift's action.
    void grant(const crypto::Guid& id, std::vector<MergeItemBenefit> items) {
        BonusGift gift;
        gift.mergeItems = std::move(items);
        TransactionBenefitProcessor::Instance().applyBenefit(id, record(), gift, queue.serverTime.backendNow());
        queue.api.notifyPlayerUpdated();
    }

    // Reads the record's JSON rather than the controller. The table must have a stored board and
    // each entry an "item" string, since both are dereferenced unchecked.
    std::vector<std::string> storedPending(std::string_view tableId) {
        std::vector<std::string> ids;
        const JSONArray pending = StoredBoardJson::pendingContent(storedBoard(tableId)->json());
        for (int i = 0; i < pending.Count(); ++i) ids.push_back(*pending.getObject(i)->getString("item"));
        return ids;
    }
};

TEST_F(RewardBoardItemsTest, ItemsGoToTheFrontInOneStep) {
    int published = 0;
    // The expected total of 1 leaves no room for a call at subscription, and three inserted items
    // must arrive as one publication.
    mainController().pendingContent().subscribe(
        &queue.localApi.ManagersContext(), [&](const MergeContentListPtr&) { ++published; }, true);
    const crypto::Guid id = crypto::Guid::newGuid();
    grant(id, {{"tool:2", 3, "main"}});
    const std::vector<std::string> expected{"tool:2", "tool:2", "tool:2", "paint:0"};
    EXPECT_EQ(storedPending("main"), expected);
    EXPECT_EQ(test::itemIds(*mainController().pendingContent().value()), expected);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(mainController().lastRevision(), id) << "the benefit id is the board's new revision";
    EXPECT_EQ(test::itemIds(mainController().lastTable().value()->pendingContent), expected);
}

TEST_F(RewardBoardItemsTest, TheSecondEntryForOneBoardGoesInFrontOfTheFirst) {
    // Entries apply in order, each at the front: tool:0 gives [tool:0, paint:0], then two toy:1 go
    // ahead of both.
    grant(crypto::Guid::newGuid(), {{"tool:0", 1, "main"}, {"toy:1", 2, "main"}});
    EXPECT_EQ(storedPending("main"), (std::vector<std::string>{"toy:1", "toy:1", "tool:0", "paint:0"}));
}

TEST_F(RewardBoardItemsTest, EntriesForBoardsWithoutControllerOrStoredFormAreSkipped) {
    auto debug = std::make_shared<DebugTableBuilder>();
    debug->init(MergeTablesManager::Instance());
    MergeTablesManager::Instance().registerTableBuilder("debug", debug);
    ASSERT_EQ(storedBoard("debug"), nullptr);
    // The main board's entry comes last, so its arrival shows that the skipped entries did not end
    // the loop.
    grant(crypto::Guid::newGuid(), {{"tool:0", 1, "debug"}, {"tool:1", 1, "travel"}, {"clothes:0", 1, "main"}});
    EXPECT_EQ(storedBoard("debug"), nullptr);
    EXPECT_EQ(storedPending("main"), (std::vector<std::string>{"clothes:0", "paint:0"}));
}

TEST_F(RewardBoardItemsTest, UnknownItemsAddNothing) {
    grant(crypto::Guid::newGuid(), {{"no-such:0", 2, "main"}});
    EXPECT_EQ(storedPending("main"), (std::vector<std::string>{"paint:0"}));
}

TEST_F(RewardBoardItemsTest, AGiftWithoutBoardItemsLeavesEveryBoardAlone) {
    // Comparing the whole text catches a change to any stored key, not just to the pending items.
    const std::string before = storedBoard("main")->json().ToString();
    const crypto::Guid revision = mainController().lastRevision();
    BonusGift gift;
    gift.crystals = 5;
    TransactionBenefitProcessor::Instance().applyBenefit(crypto::Guid::newGuid(), record(), gift, 0);
    queue.api.notifyPlayerUpdated();
    EXPECT_EQ(storedBoard("main")->json().ToString(), before);
    EXPECT_EQ(mainController().lastRevision(), revision);
}

TEST_F(RewardBoardItemsTest, ReplayingTheSameGiftOntoAnotherRecordGivesThatBoardTheSameRevision) {
    Player other;
    // Copied before the gift, so the other record also starts with one waiting item and ends with
    // 1 + 1 = 2.
    other.mergeData->mergeTables.push_back(*storedBoard("main"));
    const crypto::Guid id = crypto::Guid::newGuid();
    grant(id, {{"tool:2", 1, "main"}});
    // The time passed here is 0, unlike in grant, so equal revisions must come from the id and not
    // from the clock.
    TransactionBenefitProcessor::Instance().applyBenefit(
        id, other,
        [] {
            BonusGift gift;
            gift.mergeItems = {{"tool:2", 1, "main"}};
            return gift;
        }(),
        0);
    EXPECT_EQ(JsonExtensions::getGuid(other.mergeData->mergeTables[0].json(), "revisionId"), id);
    EXPECT_EQ(StoredBoardJson::pendingContent(other.mergeData->mergeTables[0].json()).Count(), 2);
}

}  // namespace
}  // namespace bw
