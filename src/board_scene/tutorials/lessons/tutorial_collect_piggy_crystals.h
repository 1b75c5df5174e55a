#pragma once

#include "board_scene/tutorials/merge_level_tutorial.h"
#include "game/board/model/merge_cell.h"

namespace bw {

// The piggy bank's one-time hint: a tap hint on a piggy crystal item of level 2 until the player collects one.
class Tutorial_CollectPiggyCrystals : public MergeLevelTutorial {
public:
    static constexpr const char* kPiggyGroup = "piggy";
    static constexpr std::int32_t kPiggyLevel = 2;

    Tutorial_CollectPiggyCrystals(MergeGameRunner& gameRunner, TutorialProgress& progress, Point piggyCell);
    void start();
    // Passes on the piggy item's collection; any other collection is ignored.
    void onItemCollected(Point cell);
    static bool isPiggyItem(const MergeItem& item);

    Point piggyCell;

protected:
    void actionsOnEnd() override;
};

}  // namespace bw
