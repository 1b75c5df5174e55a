#pragma once

#include <vector>

#include "game/board/model/merge_item.h"

namespace bw {

class MergeGameRunner;

// A live event that, while it runs, keeps producers of its own ("generators") on a board, and whose groups
// leave the board when it is over. The board's MergeTableEventsLogic places and removes them after each move;
// the two flags are the logic's memory between moves and are not stored.
class ITableEvent {
public:
    virtual ~ITableEvent() = default;

    // Once when a board game starts.
    virtual void init(MergeGameRunner& gameRunner) = 0;
    // The event wants its generators on the board.
    virtual bool isEventActive() = 0;
    // The event is over: its elements must go.
    virtual bool canFinishEvent() = 0;
    // The elements on the board belong to an earlier run and must go; may consume the event's own mark.
    virtual bool isEventItemsExpired() = 0;
    // One entry per copy the board must hold.
    virtual std::vector<MergeItemPtr> eventGenerators() const = 0;

    bool areAllGeneratorsAdded() const { return areAllGeneratorsAdded_; }
    void setAreAllGeneratorsAdded(bool added) { areAllGeneratorsAdded_ = added; }
    bool areAllGeneratorsRemoved() const { return areAllGeneratorsRemoved_; }
    void setAreAllGeneratorsRemoved(bool removed) { areAllGeneratorsRemoved_ = removed; }

private:
    bool areAllGeneratorsAdded_ = false;
    bool areAllGeneratorsRemoved_ = false;
};

}  // namespace bw
