#pragma once

#include <memory>

#include "board_screen/tutorials/lessons/lesson_block.h"
#include "board_screen/tutorials/merge_level_tutorial.h"

namespace bw {

// The merge lesson: two level-0 toolboxes merged under the overlay, then the hand shows each next merge of
// the chain up to level 3.
class MergeTutorial_HowToPlay : public MergeLevelTutorial {
public:
    static constexpr float kRadiusCells = 2.0f;
    static constexpr std::int32_t kGirlRows = 4;

    static bool canStartTutorial(MergeGameRunner& manager);
    static std::shared_ptr<MergeTutorial_HowToPlay> startTutorial(MergeGameRunner& scene, TutorialProgress& progress);

    using MergeLevelTutorial::MergeLevelTutorial;
    void start();

protected:
    void actionsOnEnd() override;

private:
    void step1();
    void showTutorial();
    void onMoveMade();
    void showNextMerges();

    LessonBlock blockGUI_;
};

}  // namespace bw
