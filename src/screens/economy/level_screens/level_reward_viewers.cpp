/*
 * Lays out and fills the row of reward viewers used by the level pop-ups. buildRow creates a fixed
 * number of viewers once; initMergeItemViewer later fills as many as there are items, centres
 * those anew and hides the others. Both take their x positions from rowX.
 */
#include "screens/economy/level_screens/level_reward_viewers.h"

#include <algorithm>
#include <stdexcept>

#include "game/board/model/merge_items_catalogue.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// Centres the row on x = 0. Four viewers stand at -300, -100, 100 and 300, two at -100 and 100, a
// single one at 0. The count must be at least 1, since count - 1 is unsigned; both callers call it
// only from inside a loop over that count.
float rowX(std::size_t index, std::size_t count) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * LevelRewardViewers::kViewerSpacing;
}

}  // namespace

void LevelRewardViewers::initMergeItemViewer(const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers,
                                             const std::vector<MergeItemQuantity>& items, bool hasNextLevel) {
    // Items beyond the number of viewers are not shown: six items in four viewers show the first
    // four.
    const std::size_t shown = hasNextLevel ? std::min(viewers.size(), items.size()) : 0;
    try {
        for (std::size_t i = 0; i < shown; ++i) {
            const std::string& id = items[i].mergeItemSerializationId;
            // The check comes before init, so a viewer is not given an item the catalogue cannot
            // find.
            if (!MergeItemsCatalogue::isInstalled() ||
                MergeItemsCatalogue::current().getItemBySerializationId(id) == nullptr) {
                throw std::runtime_error("Missing item " + id);
            }
            if (MergeItemPrizeViewer* viewer = viewers[i].get()) {
                viewer->init(items[i]);
                viewer->setVisible(true);
                engine::Vector3 position = viewer->transform().localPosition();
                // Positions use the number shown, not the number built, so two items in a row of
                // four are still centred. Height and depth are kept.
                position.x = rowX(i, shown);
                viewer->transform().setLocalPosition(position);
            }
        }
        for (std::size_t i = shown; i < viewers.size(); ++i) {
            if (MergeItemPrizeViewer* viewer = viewers[i].get()) viewer->setVisible(false);
        }
    } catch (const std::exception& error) {
        // The error stops here, so a bad reward entry does not keep the calling pop-up from
        // opening.
        engine::Log::exception(std::string("[Caught] ") + error.what());
    }
}

std::vector<engine::Ref<MergeItemPrizeViewer>> LevelRewardViewers::buildRow(engine::GameObject& parent, float y,
                                                                            std::size_t count) {
    std::vector<engine::Ref<MergeItemPrizeViewer>> viewers;
    for (std::size_t i = 0; i < count; ++i) {
        MergeItemPrizeViewer& viewer = MergeItemPrizeViewer::create(parent, rowX(i, count), y);
        viewer.transform().setLocalScale({kViewerScale, kViewerScale, 1.0f});
        viewers.emplace_back(&viewer);
    }
    return viewers;
}

}  // namespace bw
