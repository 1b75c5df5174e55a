#pragma once

#include <vector>

#include "game/board/model/merge_item_quantity.h"
#include "platform/engine/ref.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"

namespace bw {

namespace engine {
class GameObject;
}

// The reward viewers of the level screens.
struct LevelRewardViewers {
    static constexpr float kViewerScale = 0.8f;
    static constexpr float kViewerSpacing = 200.0f;

    // Shows the first items in the viewers when the level has a next level (none otherwise) and hides the rest.
    // An item the catalogue does not know logs "Missing item " with its id and ends the filling.
    static void initMergeItemViewer(const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers,
                                    const std::vector<MergeItemQuantity>& items, bool hasNextLevel);
    // `count` viewers in a row under `parent`, centred at height y.
    static std::vector<engine::Ref<MergeItemPrizeViewer>> buildRow(engine::GameObject& parent, float y,
                                                                   std::size_t count);
};

}  // namespace bw
