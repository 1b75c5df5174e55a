#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board_scene/tutorials/merge_level_tutorial.h"

namespace bw {

// The merge lesson: two level-0 toolboxes merged under the overlay, then the hand shows each next merge of
// the chain up to level 3. A relaunch in the middle of it goes on with the hand from the lowest level of the
// chain that the board still holds a pair of.
class MergeTutorial_HowToPlay : public MergeLevelTutorial {
public:
    static constexpr float kRadiusCells = 2.0f;
    // The chain's last level: the lesson ends once it is made.
    static constexpr std::int32_t kLastLevel = 3;

    // The item whose pair starts the lesson.
    static MergeItemPtr mergeItem();
    // The toolboxes of levels 0 to kLastLevel.
    static std::vector<MergeItemPtr> chain();
    // The lowest level of the chain below the last whose pair the board holds; none when no merge of the chain
    // is left.
    static std::optional<std::int32_t> firstMergeLevel(MergeGameRunner& gameRunner);
    static bool canStartTutorial(MergeGameRunner& gameRunner) { return firstMergeLevel(gameRunner).has_value(); }
    // Creates the lesson and starts it at the first merge the board holds.
    static std::shared_ptr<MergeTutorial_HowToPlay> startTutorial(MergeGameRunner& gameRunner,
                                                                  TutorialProgress& progress);

    using MergeLevelTutorial::MergeLevelTutorial;
    // Level 0 shows the overlay on the pair; a later level goes straight to the hand on its merge.
    void start(std::int32_t level);

protected:
    void actionsOnEnd() override;

private:
    void step1();
    void onMoveMade();
    void showNextMerges();
};

}  // namespace bw
