#pragma once

#include <vector>

#include "game/board/game/i_table_event.h"

namespace bw {

// The piggy bank on the main board: its producer "piggy-creator" stands there while the event runs and the bank
// is not full; when a new event starts the previous event's piggy items go.
class PiggyTableEvent final : public ITableEvent {
public:
    static constexpr const char* kGeneratorGroup = "piggy-creator";

    // Looks the producer up in the installed catalogue; none without it.
    PiggyTableEvent();

    void init(MergeGameRunner& /*gameRunner*/) override {}
    bool isEventActive() override;
    bool canFinishEvent() override;
    bool isEventItemsExpired() override;
    std::vector<MergeItemPtr> eventGenerators() const override { return eventGenerators_; }

private:
    std::vector<MergeItemPtr> eventGenerators_;
};

}  // namespace bw
