#pragma once

#include <cstdint>
#include <functional>

namespace bw {

class MergeGameRunner;
class TutorialProgress;

// The board lessons the scheduling starts, each with its own start test where it has one. A lesson left
// empty is not offered: its rule answers false and the chain goes on.
struct BoardLessons {
    using Start = std::function<void(MergeGameRunner&, TutorialProgress&)>;
    using Test = std::function<bool(MergeGameRunner&)>;

    Start generatorUsage;
    Start secondGeneratorUsage;
    // The flag is true for the first board task's lesson.
    std::function<void(MergeGameRunner&, TutorialProgress&, bool firstTask)> boardTask;
    // With the count of done map tasks.
    std::function<void(MergeGameRunner&, TutorialProgress&, std::int32_t doneTasks)> mapTask;
    Test canStartExperience;
    Start experience;
    Start inventory;
    Start shop;
    // Whether the piggy bank's event runs; empty: it never does.
    std::function<bool()> isPiggyEventActive;

    // The lessons of the running game; the board lessons fill it at start-up.
    static BoardLessons& current();
};

}  // namespace bw
