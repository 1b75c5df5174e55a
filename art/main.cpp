// Draws the game's pictures as SVG files and atlas manifests into one folder; scripts/art rasterises them.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "atlas_sheet.h"
#include "battle_pass_art.h"
#include "board_art.h"
#include "event_art.h"
#include "events/piggy/piggy_item_groups.h"
#include "events/travel/travel_world_paris_groups.h"
#include "game/content/catalogue/items_list.h"
#include "item_art.h"
#include "map_art.h"
#include "overlay_art.h"
#include "panel_art.h"
#include "promo_art.h"
#include "reward_art.h"
#include "sale_art.h"
#include "story_art.h"
#include "widget_art.h"

namespace {

// Side of a standard cell. Daily rewards and portraits use twice this and promo pictures three
// times; where a picture function also takes a size, it gets the same multiple as its sheet.
constexpr int kCellSize = 128;

// Copies the display names in the group's own order, so a name's position in the list stands for
// its place in the chain. Every item pointer must be set, since each is dereferenced.
bw::art::GroupLevels levelsOf(const bw::MergeItemGroup& group) {
    bw::art::GroupLevels levels{group.id, {}};
    for (const auto& item : group.items) levels.names.push_back(item->displayName);
    return levels;
}

// Every group whose items are not replaced by another group's, then the live events' own.
std::vector<bw::art::GroupLevels> liveGroups() {
    std::vector<bw::art::GroupLevels> groups;
    for (const auto& [id, group] : bw::ItemsList::Instance().itemGroups()) {
        // Only the first original item decides whether the group counts as replaced. The empty
        // check must come first, because calling front() on an empty vector is undefined. The
        // names themselves are then read from items, not from originalItems.
        if (group->originalItems.empty() || !group->originalItems.front()->replaceWithGroupId.empty()) continue;
        groups.push_back(levelsOf(*group));
    }
    // The event groups are appended without the replacement test above. The braced list holds both
    // results for the whole loop, and needs both functions to return the same type.
    for (const auto& eventGroups : {bw::travelWorldParisGroups(), bw::piggyItemGroups()}) {
        for (const bw::MergeItemGroupPtr& group : eventGroups) groups.push_back(levelsOf(*group));
    }
    return groups;
}

}  // namespace

// Exit codes: 2 for a wrong number of arguments, 1 for an exception, 0 when everything was
// written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Each sheet is filled and then written before the next begins, so an exception halfway leaves
    // the earlier sheets in the folder.
    try {
        const std::filesystem::path out = argv[1];
        bw::art::AtlasSheet items("items", kCellSize, 14);
        bw::art::addItemPictures(items, liveGroups(), kCellSize);
        items.write(out);
        bw::art::AtlasSheet overlays("overlays", kCellSize, 8);
        bw::art::addOverlayPictures(overlays, kCellSize);
        overlays.write(out);
        // Flipbook and gift box frames share this sheet, so both must be added before its one
        // write.
        bw::art::AtlasSheet effects("effects", kCellSize, 12);
        bw::art::addFlipbookFrames(effects, kCellSize);
        bw::art::addGiftBoxFrames(effects, kCellSize);
        effects.write(out);
        bw::art::writeBoardArt(out / "board");
        // Map pictures differ in size, each taking its own from its iso box, so they use a
        // MapAtlas instead of a sheet of equal cells.
        bw::art::MapAtlas map("map", 2048);
        bw::art::addMapPictures(map);
        map.write(out);
        bw::art::AtlasSheet taskIcons("task_icons", kCellSize, 8);
        bw::art::addTaskIcons(taskIcons, kCellSize);
        taskIcons.write(out);
        bw::art::AtlasSheet panelIcons("panel_icons", kCellSize, 4);
        bw::art::addPanelIcons(panelIcons);
        panelIcons.write(out);
        bw::art::AtlasSheet rewards("daily_rewards", 2 * kCellSize, 4);
        bw::art::addDailyRewardPictures(rewards, 2 * kCellSize);
        rewards.write(out);
        bw::art::AtlasSheet achievements("achievement_icons", kCellSize, 4);
        bw::art::addAchievementIcons(achievements, kCellSize);
        achievements.write(out);
        bw::art::AtlasSheet salePictures("sale_pictures", kCellSize, 4);
        bw::art::addSalePictures(salePictures);
        salePictures.write(out);
        // Three sources fill this one sheet, all with the doubled cell size, before it is written.
        bw::art::AtlasSheet portraits("portraits", 2 * kCellSize, 3);
        bw::art::addPortraits(portraits, 2 * kCellSize);
        bw::art::addTaskPortraits(portraits, 2 * kCellSize);
        bw::art::addAvatars(portraits, 2 * kCellSize);
        portraits.write(out);
        bw::art::AtlasSheet battlePass("battle_pass", kCellSize, 4);
        bw::art::addBattlePassPictures(battlePass);
        battlePass.write(out);
        bw::art::AtlasSheet widgets("widgets", kCellSize, 4);
        bw::art::addWidgetPictures(widgets);
        widgets.write(out);
        bw::art::AtlasSheet events("event_pictures", kCellSize, 6);
        bw::art::addEventPictures(events, kCellSize);
        events.write(out);
        bw::art::AtlasSheet promo("promo", 3 * kCellSize, 3);
        bw::art::addPromoPictures(promo);
        promo.write(out);
    } catch (const std::exception& error) {
        // Errors thrown by std::filesystem also arrive here, since they derive from
        // std::exception.
        std::fprintf(stderr, "art: %s\n", error.what());
        return 1;
    }
    return 0;
}
