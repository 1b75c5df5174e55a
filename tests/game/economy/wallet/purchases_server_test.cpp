/*
 * Runs purchases from a real client queue to a local game server and compares the client's record
 * with the one the server stores. The client applies an action at once with its own product, then
 * delivery sends it, the server works out price and benefit from its own list, and its answer
 * replaces the client's record. Store purchases also need a charge that the server has recorded.
 * The managers and the fake store are shared by the whole process, so the fixture and the tests
 * reset them around each run.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/json/json_array.h"
#include "game/board/tables/purchase_board_items.h"
#include "game/board/tables/stored_board_json.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/buy_inner_product_action.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/payment_transaction.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "game/economy/wallet/product_id.h"
#include "game/economy/wallet/purchase_board_contents.h"
#include "game/economy/wallet/purchase_flow.h"
#include "game/economy/wallet/store_purchase_action.h"
#include "platform/devices/fake_store.h"
#include "support/log_capture.h"
#include "support/server/game_holders_scope.h"
#include "support/server/game_server_harness.h"
#include "support/server/store_charge_scope.h"

namespace bw {
namespace {

// A logged-in client of a local game server that sells from the packaged price list.
class PurchasesServerTest : public ::testing::Test {
protected:
    // The packaged price list, unless the options change it.
    explicit PurchasesServerTest(const test::ServerOptionsChange& options = test::developmentServer)
        : server(std::nullopt, 0, options) {
        // Managers left from an earlier test would hold another player's state, so they go before
        // the login, and the new ones are initialised only once a player exists. The crystals are
        // delivered at the end so that the client and the server both start a test with 100. A
        // constructor cannot use gtest's ASSERT macros, hence the EXPECT on the login.
        dropManagers();
        EXPECT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        CrystalsManager::Instance().init();
        BalancesManager::Instance().init();
        CrystalsManager::Instance().cheatAddCrystals(100);
        deliver();
    }
    // The subscriptions are removed while the client still exists, because the member objects are
    // destroyed only after this body.
    ~PurchasesServerTest() override {
        client.queue.localApi.ManagersContext().unsubscribeAll();
        dropManagers();
    }
    static void dropManagers() {
        CrystalsManager::relogin();
        BalancesManager::relogin();
        BoosterManager::relogin();
        PricelistManager::relogin();
    }
    Player& record() { return *client.queue.api.currentPlayer(); }
    // Sends what is queued and steps the frame loop until the server has answered. A pending
    // action left over means the delivery failed. An ASSERT that fails here ends only this
    // function, and the calling test runs on.
    void deliver() {
        client.queue.pending.flush();
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }
    // Fetches a fresh copy from the server on each call, so call it again after a delivery. It
    // throws when there is no player, since ASSERT cannot be used in a function that returns a
    // value.
    ApiPlayer stored() {
        const auto player = server.storedPlayer(record().fullId.value_or(""));
        if (!player) throw std::runtime_error("no stored player");
        return *player;
    }
    // readRecordBalances works on a Player, so the core data is put into a temporary one.
    static PlayerBalances balancesOf(const ApiPlayer& player) {
        Player local;
        local.coreData = player.coreData;
        return readRecordBalances(local);
    }
    // A product as an altered client might price it.
    static std::shared_ptr<const InnerProduct> clientProduct(std::string id, std::int32_t crystals,
                                                             std::int32_t breakdowns) {
        BonusGift benefit;
        benefit.balances.setBalance("breakdown", breakdowns);
        return std::make_shared<const InnerProduct>(std::move(id), 0, crystals, benefit);
    }
    void buy(std::shared_ptr<const InnerProduct> product) {
        client.queue.pending.addAction(std::make_shared<BuyInnerProductAction>(std::move(product)),
                                       PendingActionMode::SaveImmediately);
    }

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    test::ClientHarness client{loop, server.baseUrl()};
    test::StoreChargeScope storeCharges{client.api};
    test::GameHoldersScope holders{client.queue};
};

// The client claims a price of 1 and 100 breakdowns, so its own replay leaves 100 - 1 = 99
// crystals. The server charges 55 and grants 3, which leaves 45 on both sides once the answer is
// in.
TEST_F(PurchasesServerTest, TheServerPricesAndGrantsFromItsOwnList) {
    buy(clientProduct("breakdown_x3", 1, 100));
    EXPECT_EQ(record().coreData->crystals, 99) << "the client's replay follows the client's product";
    deliver();
    EXPECT_EQ(stored().coreData->crystals, 45) << "the server's price of breakdown_x3 is 55";
    EXPECT_EQ(balancesOf(stored()).getBalance("breakdown"), 3);
    EXPECT_EQ(record().coreData->crystals, 45) << "the server's answer replaces the client's guess";

    // After a new login the booster count starts from the server's 3, so using one leaves 2 in the
    // stored record and in the manager.
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    BoosterManager::Instance().decrementBooster("Flower_2", Booster::Breakdown, std::nullopt);
    deliver();
    EXPECT_EQ(balancesOf(stored()).getBalance("breakdown"), 2);
    EXPECT_EQ(BoosterManager::Instance().getBoosterQuantity(Booster::Breakdown), 2);
}

// The whole stored record is compared for the unknown id, so no other part of it may change
// either. The client's price of 0 does not help with the known one: 280 is more than 100, and the
// server refuses the purchase as a whole.
TEST_F(PurchasesServerTest, AnUnknownProductOrARecordThatCannotPayChangesNothing) {
    const std::string before = stored().toJSON().ToString();
    buy(clientProduct("breakdown_x1000", 0, 1000));
    deliver();
    EXPECT_EQ(stored().toJSON().ToString(), before);
    EXPECT_TRUE(log.contains("no product breakdown_x1000 in the price list"));

    buy(clientProduct("supercharger_x18", 0, 0));
    deliver();
    EXPECT_EQ(stored().coreData->crystals, 100) << "the server's price, 280, is more than the record holds";
    EXPECT_EQ(balancesOf(stored()).getBalance("supercharger"), 0);
    EXPECT_TRUE(log.contains("the record cannot pay for supercharger_x18"));
}

TEST_F(PurchasesServerTest, AStorePurchaseAddsItsCrystalsAndOnePaymentOnTheServer) {
    // The client reads the same file as the server, so both sides know crystals_10 with the same
    // price and benefit.
    PricelistManager::Instance().setNewPriceList(std::make_shared<const FullPriceList>(
        FullPriceList::fromJSON(gameserver::readDataFile(server.options.dataRoot / "price_list.json"))));
    devices::FakeStore::reset();
    devices::FakeStore::setProducts(std::vector<devices::StoreProduct>{{"crystals_10", "s10", 9.99, "USD"}});
    std::vector<bool> results;
    // Steps until the flow has ended and then delivers, so the stored record is final when this
    // returns. The policy decides how the fake store ends the purchase.
    const auto buyPack = [&](devices::FakeStore::Policy policy) {
        devices::FakeStore::setPolicy(policy, 2);
        PurchaseFlow::purchase(ProductId::getInAppProduct("crystals_10"), PaymentParams(RefererCategory::GameStore, ""),
                               std::nullopt, [&](bool success) { results.push_back(success); });
        ASSERT_TRUE(loop.stepUntil([] { return !PurchaseFlow::isPurchasing(); }));
        deliver();
    };

    // The two unsuccessful endings come first, while the record still has 100 crystals and no
    // transactions, so a grant by either would show.
    buyPack(devices::FakeStore::Policy::Fail);
    buyPack(devices::FakeStore::Policy::Cancel);
    EXPECT_EQ(stored().coreData->crystals, 100);
    EXPECT_TRUE(stored().coreData->transactions.empty());

    buyPack(devices::FakeStore::Policy::Succeed);
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
    // 100 + 600 crystals from the pack.
    EXPECT_EQ(stored().coreData->crystals, 700);
    ASSERT_EQ(stored().coreData->transactions.size(), 1u);
    const PaymentTransaction payment = PaymentTransaction::read(stored().coreData->transactions[0]);
    EXPECT_EQ(payment.productId, "crystals_10");
    // The payment carries the price list's 10 dollars and not the 9.99 of the store product.
    EXPECT_EQ(payment.dollarPrice, 10);
    EXPECT_TRUE(payment.sandbox);
    EXPECT_GT(payment.paymentDate, 0);
    devices::FakeStore::reset();
}

TEST_F(PurchasesServerTest, AStorePurchaseIsPaidOnlyByAChargeTheServerRecorded) {
    const JSONObject serverList = gameserver::readDataFile(server.options.dataRoot / "price_list.json");
    // Going through text gives the client a list of its own to extend, apart from the server's
    // list.
    JSONObject clientList = JSONObject::createFromString(serverList.ToString());
    JSONArray payments = *clientList.getArray("payments");
    // The extra product exists only on the client, which lets the purchase flow start; the server
    // finds no such id when asked to record the charge.
    payments.Add(JSONObject::createFromString(R"({"productId": "crystals_free", "dollarPrice": 0,
        "benefit": {"crystals": 5000, "category": "crystals"}})"));
    clientList.set("payments", payments);
    PricelistManager::Instance().setNewPriceList(
        std::make_shared<const FullPriceList>(FullPriceList::fromJSON(clientList)));
    devices::FakeStore::setProducts(std::vector<devices::StoreProduct>{{"crystals_free", "sfree", 0, "USD"}});
    // The optional tells a callback that has not come yet from one that reported false.
    std::optional<bool> result;
    PurchaseFlow::purchase(ProductId::getInAppProduct("crystals_free"), PaymentParams(RefererCategory::GameStore, ""),
                           std::nullopt, [&](bool success) { result = success; });
    ASSERT_TRUE(loop.stepUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(*result) << "the server sells no such product, so it charges nothing";
    EXPECT_TRUE(log.contains("the charge was not recorded"));

    // The action is queued directly, past PurchaseFlow, so no charge was ever recorded for it. The
    // server does sell crystals_10, yet it grants nothing without the receipt.
    client.queue.pending.addAction(
        std::make_shared<StorePurchaseAction>(
            PricelistManager::Instance().priceList().getPaymentPurchaseById("crystals_10"), "crystals_10", ""),
        PendingActionMode::SaveImmediately);
    deliver();
    EXPECT_EQ(stored().coreData->crystals, 100) << "a purchase without a receipt";
    EXPECT_TRUE(stored().coreData->transactions.empty());
    EXPECT_TRUE(log.contains("a store purchase without a receipt"));
    devices::FakeStore::reset();
}

// With a null purchase the action still sends its product id, and the server answers that id with
// a log line and an unchanged record.
TEST_F(PurchasesServerTest, AStorePurchaseOfAnUnknownProductGrantsNothing) {
    client.queue.pending.addAction(std::make_shared<StorePurchaseAction>(nullptr, "crystals_1000", ""),
                                   PendingActionMode::SaveImmediately);
    deliver();
    EXPECT_EQ(stored().coreData->crystals, 100);
    EXPECT_TRUE(stored().coreData->transactions.empty());
    EXPECT_TRUE(log.contains("no product crystals_1000"));
}

// A server that also sells a pack of two flowers for the main board; the client's board makes their contents.
class BoardItemsPurchaseTest : public PurchasesServerTest {
protected:
    // The folder is static because the server goes on using its path after this function has
    // returned. The temporary stream is closed at the end of its statement, so the file is
    // complete before the server starts.
    static void sellFlowers(gameserver::GameServerOptions& options) {
        test::developmentServer(options);
        static test::ScratchFolder folder;
        std::ofstream(folder.path() / "price_list.json") << R"({"innerProducts": [{"productId": "flower_pack",
            "crystalsPrice": 10, "benefit": {"mergeItems": [{"m": "Flower_2", "a": 2, "tableId": "main"}]}}]})";
        options.dataRoot = folder.path();
    }
    // The base constructor starts the server with the changed options and logs in; only then is
    // the maker of contents replaced. It reads madeContents at each call, so a test can change
    // what the client sends. The board is saved and delivered first, so that the stored record has
    // a main board to receive the items.
    BoardItemsPurchaseTest() : PurchasesServerTest(sellFlowers) {
        installPurchaseBoardItems();
        PurchaseBoardContents::current().makeContents = [this](const BonusGift&) {
            JSONObject byBoard;
            JSONArray contents;
            for (const JSONObject& content : madeContents) contents.Add(content);
            byBoard.set("main", contents);
            return byBoard;
        };
        client.queue.pending.addAction(test::boardSave("main", 9), PendingActionMode::SaveLater);
        deliver();
    }
    // The replaced maker holds a pointer to this fixture, so it is taken out before the fixture's
    // members go.
    ~BoardItemsPurchaseTest() override { PurchaseBoardContents::current() = PurchaseBoardContents(); }

    // Collects the waiting items of all stored boards in order. A record without boards gives an
    // empty list, and an entry without an item name shows up as an empty string.
    std::vector<std::string> storedPendingItems() {
        std::vector<std::string> items;
        const auto boards = stored().toJSON().getObject("mergeData")->getArray("mergeTables");
        for (int board = 0; boards && board < boards->Count(); ++board) {
            const JSONArray pending = StoredBoardJson::pendingContent(*boards->getObject(board));
            for (int i = 0; i < pending.Count(); ++i)
                items.push_back(pending.getObject(i)->getString("item").value_or(""));
        }
        return items;
    }
    static JSONObject content(const std::string& item) {
        JSONObject obj;
        obj.set("item", item);
        return obj;
    }
    void buyFlowers() {
        auto product = std::make_shared<const InnerProduct>(InnerProduct::fromJSON(JSONObject::createFromString(
            R"({"productId": "flower_pack", "crystalsPrice": 10,
                "benefit": {"mergeItems": [{"m": "Flower_2", "a": 2, "tableId": "main"}]}})")));
        auto action = std::make_shared<BuyInnerProductAction>(product);
        // The contents are made and attached before the action is queued, because it is sent with
        // what it holds at that time.
        action->boardContents = PurchaseBoardContents::current().make(product->benefit());
        client.queue.pending.addAction(action, PendingActionMode::SaveImmediately);
        deliver();
    }

    std::vector<JSONObject> madeContents{content("Flower_2"), content("Flower_2")};
};

TEST_F(BoardItemsPurchaseTest, TheClientsContentsGoToTheFrontOfTheStoredBoardOnce) {
    buyFlowers();
    EXPECT_EQ(storedPendingItems(), (std::vector<std::string>{"Flower_2", "Flower_2"}));
    EXPECT_EQ(stored().coreData->crystals, 90);

    // The product promises two Flower_2, so one Flower_2 and one Gem_9 do not match. The server
    // takes the 10 crystals, from 90 to 80, but leaves the two items of the first purchase as they
    // were.
    madeContents = {content("Flower_2"), content("Gem_9")};
    buyFlowers();
    EXPECT_EQ(stored().coreData->crystals, 80) << "the price is still taken";
    EXPECT_EQ(storedPendingItems(), (std::vector<std::string>{"Flower_2", "Flower_2"}))
        << "contents that do not name the product's items are not taken";
    EXPECT_TRUE(log.contains("the board items for main do not match the product"));
}

}  // namespace
}  // namespace bw
