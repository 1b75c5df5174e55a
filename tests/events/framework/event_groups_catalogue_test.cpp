/*
 * Checks a catalogue that lays an event's own groups over the game's shared one. Lookups try the
 * own groups first and fall back to the game's for other ids, while the game's catalogue itself
 * must stay unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "events/framework/event_groups_catalogue.h"
#include "game/content/catalogue/item_definitions.h"
#include "game/content/catalogue/items_list.h"

namespace bw {
namespace {

using namespace item_definitions;

// Reduces the groups to their ids in the given order, so that positions can be compared.
std::vector<std::string> groupIds(const std::vector<MergeItemGroupPtr>& groups) {
    std::vector<std::string> ids;
    for (const MergeItemGroupPtr& group : groups) ids.push_back(group->id);
    return ids;
}

TEST(EventGroupsCatalogueTest, ItsOwnGroupsComeFirstAndTheGameCatalogueAnswersTheRest) {
    const ItemsList& game = ItemsList::Instance();
    const MergeItemGroupPtr trip = makeGroup("event-trip", "Trip", namedItems({"Ticket", "Plane"}));
    // Shares its id with a game group but has a single level, so asking for level 1 shows whether
    // a lookup falls through to the hidden group.
    const MergeItemGroupPtr tool = makeGroup("tool", "Own tools", namedItems({"Own hammer"}));
    const EventGroupsCatalogue catalogue(game, {trip, tool});

    ASSERT_TRUE(catalogue.getItem("event-trip", 1));
    EXPECT_EQ(catalogue.getItem("event-trip", 1)->displayName, "Plane");
    EXPECT_EQ(catalogue.getItemBySerializationId("event-trip:0")->displayName, "Ticket");
    EXPECT_FALSE(catalogue.getItem("event-trip", 2)) << "past its own levels: none, not the game's";
    EXPECT_EQ(catalogue.getGroup("tool"), tool) << "its own group hides the game's of the same id";
    EXPECT_EQ(catalogue.getItem("tool", 1), nullptr) << "the own group has one level";
    EXPECT_EQ(catalogue.getItem("paint", 0), game.getItem("paint", 0));
    EXPECT_EQ(catalogue.getItemBySerializationId("paint:0"), game.getItemBySerializationId("paint:0"));
    EXPECT_FALSE(game.getGroup("event-trip")) << "the game's catalogue is left as it was";

    const std::vector<std::string> ids = groupIds(catalogue.groupsInOrder());
    // Listing does not merge equal ids: both own groups are added, "tool" included. The items grow
    // by 3: Ticket, Plane and Own hammer.
    ASSERT_EQ(ids.size(), game.groupsInOrder().size() + 2);
    EXPECT_EQ(ids[ids.size() - 2], "event-trip") << "the game's groups, then its own";
    EXPECT_EQ(catalogue.getAllItems().size(), game.getAllItems().size() + 3);
}

}  // namespace
}  // namespace bw
