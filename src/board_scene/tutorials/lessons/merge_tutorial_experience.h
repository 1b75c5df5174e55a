#pragma once

#include <memory>

#include "board_scene/tutorials/merge_level_tutorial.h"

namespace bw {

// The experience lesson: two level-1 stars merged, then the level-2 star collected by a double tap.
class MergeTutorial_Experience : public MergePairLesson<MergeTutorial_Experience> {
public:
    static constexpr float kMergeRadiusCells = 5.0f;
    static constexpr float kCollectRadiusCells = 2.0f;

    // The item whose pair starts the lesson.
    static MergeItemPtr mergeItem();

    using MergePairLesson::MergePairLesson;
    void start();

protected:
    void actionsOnEnd() override;

private:
    void step1();
    void step2();
    void onMoveMade();
};

}  // namespace bw
