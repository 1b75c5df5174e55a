#pragma once

#include <memory>

#include "board_screen/tutorials/lessons/lesson_block.h"
#include "board_screen/tutorials/merge_level_tutorial.h"

namespace bw {

// The experience lesson: two level-1 stars merged, then the level-2 star collected by a double tap.
class MergeTutorial_Experience : public MergeLevelTutorial {
public:
    static constexpr float kMergeRadiusCells = 5.0f;
    static constexpr float kCollectRadiusCells = 2.0f;
    static constexpr std::int32_t kGirlRows = 4;
    static constexpr float kHandSize = 200.0f;

    static bool canStartTutorial(MergeGameRunner& manager);
    static std::shared_ptr<MergeTutorial_Experience> startTutorial(MergeGameRunner& scene, TutorialProgress& progress);

    using MergeLevelTutorial::MergeLevelTutorial;
    void start();

protected:
    void actionsOnEnd() override;

private:
    void step1();
    void step2();
    void showTutorial();
    void onMoveMade();

    LessonBlock blockGUI_;
};

}  // namespace bw
