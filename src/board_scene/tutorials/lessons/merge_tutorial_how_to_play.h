#pragma once

#include <memory>

#include "board_scene/tutorials/merge_level_tutorial.h"

namespace bw {

// The merge lesson: two level-0 toolboxes merged under the overlay, then the hand shows each next merge of
// the chain up to level 3.
class MergeTutorial_HowToPlay : public MergePairLesson<MergeTutorial_HowToPlay> {
public:
    static constexpr float kRadiusCells = 2.0f;

    // The item whose pair starts the lesson.
    static MergeItemPtr mergeItem();

    using MergePairLesson::MergePairLesson;
    void start();

protected:
    void actionsOnEnd() override;

private:
    void step1();
    void onMoveMade();
    void showNextMerges();
};

}  // namespace bw
