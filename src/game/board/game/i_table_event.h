#pragma once

namespace bw {

class MergeGameRunner;

// A live event that keeps items of its own on a board.
class ITableEvent {
public:
    virtual ~ITableEvent() = default;
    // The running game the event places its items through.
    virtual void setGameRunner(MergeGameRunner* gameRunner) = 0;
    // Removes the event's items from the board and the inventory when the event can finish, has expired or is
    // inactive; true when anything was removed.
    virtual bool tryToRemoveElements() = 0;
    // Puts each generator of an active event that the board and inventory lack into the free cell nearest to
    // (0, 0).
    virtual void tryToAddGenerators() = 0;
};

}  // namespace bw
