#pragma once

#include "board_scene/tutorials/merge_level_tutorial.h"

namespace bw {

// The second producer hint: the hand taps on the producer, without overlay, hold or input restriction,
// until the next production or merge.
class MergeTutorial_SecondGeneratorUsage : public MergeLevelTutorial {
public:
    using MergeLevelTutorial::MergeLevelTutorial;
    void start();

private:
    void onMoveMade();
    void showGeneratorHighlight();
    void moveOn();
};

}  // namespace bw
