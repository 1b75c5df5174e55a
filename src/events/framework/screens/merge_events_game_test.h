#pragma once

#include <string>

#include "events/framework/i_merge_event.h"
#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// The board events' developer widget "Merge Events": the active events with their time left and winnings, to
// open, reset or stop; the past ones to reset; a start of any supported event.
class MergeEventsGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 100;
    static constexpr int kEditorPriority = 100;
    static constexpr const char* kChosenEventKey = "MergeEvents::chosenEvent";

    std::string getName() const override { return "Merge Events"; }
    // While the host plays and the events' manager is ready.
    bool isActive() const override;
    void drawWidget() override;
    // Sets the status's start to the unknown time, which ends the event long ago, and saves it at once.
    static void resetTime(const IMergeEvent& event);
};

}  // namespace bw
