#pragma once

namespace bw {

class MergeGameRunner;

// The running game's hook for the live events that keep items on its board.
class MergeTableEventsLogic {
public:
    explicit MergeTableEventsLogic(MergeGameRunner& gameRunner) : gameRunner_(gameRunner) {}

    // Gives the runner to each of the board's table events.
    void initTableEvents();
    // True when any event removed anything.
    bool tryToRemoveTableEventsElements();
    void tryToAddTableEventsGenerators();

private:
    MergeGameRunner& gameRunner_;
};

}  // namespace bw
