#pragma once

#include <optional>

#include "board_scene/tutorials/merge_level_tutorial.h"

namespace bw {

// The producer lesson: tap the level-3 toolbox producer, then merge the produced paint.
class MergeTutorial_GeneratorUsage : public MergeLevelTutorial {
public:
    static constexpr float kRadiusCells = 2.0f;

    // An empty cell, energy for a tap and the producer active on the board.
    static bool canStart(MergeGameRunner& gameRunner);

    using MergeLevelTutorial::MergeLevelTutorial;
    void start();

protected:
    void actionsOnEnd() override;

private:
    void onMoveMade();
    void showGeneratorHighlight();
    void onProducedItem(Point cell);
    bool tryToShowMerge();

    std::optional<Point> preferredMergePoint_;
};

}  // namespace bw
