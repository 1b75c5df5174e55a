/*
 * Asks the flash sale bridge about items while the discovery manager goes from not created, to
 * created, to told of an item. The bridge is handed no manager, so its answers follow the
 * manager's static instance.
 */
#include <gtest/gtest.h>

#include "game/board/discovery/discoveries_manager.h"
#include "game/board/model/merge_items_catalogue.h"
#include "services/ads/flash_sale_services_bridge.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

// The flash sale's known-item question over the discovery manager of the board services.
class FlashSaleKnownItemsTest : public test::TablesFixture {
protected:
    void SetUp() override { startManagers(); }
    // The manager is static and could otherwise carry its known items into the next test.
    void TearDown() override { DiscoveriesManager::relogin(); }

    static MergeItemPtr item(const char* group, int level) {
        return MergeItemsCatalogue::current().getItem(group, level);
    }

    FlashSaleServicesBridge bridge;
};

TEST_F(FlashSaleKnownItemsTest, AnItemIsKnownOnceTheDiscoveryManagerHasSeenIt) {
    EXPECT_FALSE(bridge.isKnownItem(*item("tool", 1))) << "nothing is known before the manager exists";
    DiscoveriesManager::Instance().init();
    EXPECT_FALSE(bridge.isKnownItem(*item("tool", 1)));
    DiscoveriesManager::Instance().addKnownItems({item("tool", 1)});
    EXPECT_TRUE(bridge.isKnownItem(*item("tool", 1))) << "seen on a board, not yet in the record";
    // Knowing level 1 does not make the next level of the same group known.
    EXPECT_FALSE(bridge.isKnownItem(*item("tool", 2)));
}

}  // namespace
}  // namespace bw
