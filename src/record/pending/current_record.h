#pragma once

#include "record/player/player.h"

namespace bw {

// The holder of the current whole record, as the queue reaches it: the record its actions are applied to,
// republished after each change.
class ICurrentRecord {
public:
    virtual ~ICurrentRecord() = default;
    virtual const PlayerPtr& currentPlayer() const = 0;
    virtual void notifyPlayerUpdated() = 0;
};

}  // namespace bw
