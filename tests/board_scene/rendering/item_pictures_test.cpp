/*
 * Checks how an item's group and level turn into a sprite name, and that the names used by the
 * board exist in the drawn atlases. The first tests fill the fixture's own picture table by hand
 * and use the captured log to tell a normal lookup from a fallback to the placeholder. The later
 * ones read atlas manifests from the source data folder and compare them with the names that the
 * real catalogue, the overlay constants and the flipbooks ask for. An item added without a drawing
 * therefore fails here by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "board_scene/rendering/all_merge_items_rendering.h"
#include "board_scene/rendering/board_widgets_fixture.h"
#include "core/resources/sprite_names.h"
#include "game/content/catalogue/items_list.h"
#include "platform/render/atlas_manifest.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class ItemPicturesTest : public test::EngineFixture {
protected:
    AllMergeItemsRendering pictures;
};

TEST_F(ItemPicturesTest, LevelsPastTheListGiveTheLastPicture) {
    pictures.itemGroups["three"].levelSprites = {"a", "b", "c"};
    pictures.itemGroups["ten"].levelSprites = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    struct Case {
        const char* group;
        std::int32_t level;
        const char* sprite;
    };
    // The level is an index from 0 held at the end of the list: with three sprites, level 3 and
    // level 7 both give index 2, "c". This is normal use, so the log has to stay empty.
    for (const Case& c : {Case{"three", 0, "a"}, Case{"three", 2, "c"}, Case{"three", 3, "c"}, Case{"three", 7, "c"},
                          Case{"ten", 9, "10"}, Case{"ten", 12, "10"}}) {
        EXPECT_EQ(pictures.getSpriteForItem(*test::testItem(c.group, c.level)), c.sprite) << c.group << ":" << c.level;
    }
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ItemPicturesTest, AGroupWithoutConfigIsCachedAsMissingAndDrawnAsThePlaceholderWithOneLogLine) {
    EXPECT_EQ(pictures.getGroupConfig("ghost"), nullptr);
    // The miss above is already cached, so a list added now goes unseen: the second lookup returns
    // null again and the search count stays at 1. Groups have to be filled in before they are
    // first asked for.
    pictures.itemGroups["ghost"].levelSprites = {"late"};
    EXPECT_EQ(pictures.getGroupConfig("ghost"), nullptr);
    EXPECT_EQ(pictures.dictionarySearches(), 1);

    EXPECT_EQ(pictures.getSpriteForItem(*test::testItem("ghost", 1)), sprite_names::kMissingItem);
    EXPECT_EQ(pictures.getSpriteForItem(*test::testItem("ghost", 2)), sprite_names::kMissingItem);
    // Two levels were asked for but one line is logged, so the report is made once per group and
    // not once per item.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].text.find("Can't find MergeItemGroup ghost"), std::string::npos);
}

TEST_F(ItemPicturesTest, AGroupWithAnEmptyListLogsTheItemOnce) {
    // Indexing alone creates the group with no sprites. The config is then found, but there is no
    // last picture to fall back on, so the message names the group and level.
    pictures.itemGroups["empty"];
    EXPECT_EQ(pictures.getSpriteForItem(*test::testItem("empty", 3)), sprite_names::kMissingItem);
    EXPECT_EQ(pictures.getSpriteForItem(*test::testItem("empty", 3)), sprite_names::kMissingItem);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].text.find("Can't find sprite for level empty:3"), std::string::npos);
}

std::set<std::string> drawnSprites(const std::string& atlas) {
    std::ifstream in(std::string(BW_SOURCE_DIR "/data/art/") + atlas, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const render::AtlasManifest manifest = render::parseAtlasManifest(text.str());
    // The check is not fatal: the names that could be read are still returned, and the caller goes
    // on to report the missing ones.
    EXPECT_TRUE(manifest.problems.empty());
    std::set<std::string> names;
    for (const render::AtlasFrame& frame : manifest.frames) names.insert(frame.name);
    return names;
}

TEST_F(ItemPicturesTest, EveryLiveItemOfTheCatalogueHasADrawnPicture) {
    const std::set<std::string> drawn = drawnSprites("items.atlas");
    const auto catalogue = AllMergeItemsRendering::fromCatalogue(ItemsList::Instance());
    int items = 0;
    for (const auto& [id, group] : ItemsList::Instance().itemGroups()) {
        // A group whose first original item names a replacement group is not live, so its items
        // need no drawing.
        if (!group->originalItems.front()->replaceWithGroupId.empty()) continue;
        for (const MergeItemPtr& item : group->items) {
            const std::string sprite = catalogue->getSpriteForItem(*item);
            EXPECT_TRUE(drawn.count(sprite)) << item->serializeId() << " has no picture " << sprite;
            ++items;
        }
    }
    // This floor keeps the loop from passing with an empty or mostly skipped catalogue.
    EXPECT_GT(items, 150);
    EXPECT_TRUE(drawn.count(std::string(sprite_names::kMissingItem)));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ItemPicturesTest, EveryOverlayAndFlipbookFrameIsDrawn) {
    const std::set<std::string> overlays = drawnSprites("overlays.atlas");
    for (const std::string_view name :
         {sprite_names::kWebLayer0, sprite_names::kWebLayer1, sprite_names::kBubble, sprite_names::kVideoIcon,
          sprite_names::kEnergySign, sprite_names::kTaskMark, sprite_names::kTaskMarkBackground,
          sprite_names::kTimerBackground, sprite_names::kTimerFill, sprite_names::kTimerOverlay,
          sprite_names::kChestPin, sprite_names::kCloud, sprite_names::kCloudLock, sprite_names::kSelectedCell})
        EXPECT_TRUE(overlays.count(std::string(name))) << name;
    const std::set<std::string> effects = drawnSprites("effects.atlas");
    // Frames are numbered from 0, so a book of 4 frames needs 0 to 3.
    for (const sprite_names::Flipbook& book : sprite_names::kFlipbooks)
        for (int frame = 0; frame < book.frames; ++frame)
            EXPECT_TRUE(effects.count(sprite_names::flipbookFrame(book.clip, frame))) << book.clip << frame;
}

}  // namespace
}  // namespace bw
