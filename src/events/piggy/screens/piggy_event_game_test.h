#pragma once

#include <string>

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// The piggy bank's developer widget "Piggy Event": the buy-out type, crystals into the bank and a start without
// any test.
class PiggyEventGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int CRYSTALS_FOR_TEST = 50;
    static constexpr int kDevicePriority = 21;
    static constexpr int kEditorPriority = 21;

    std::string getName() const override { return "Piggy Event"; }
    // While the host plays and a player record exists.
    bool isActive() const override;
    void drawWidget() override;
};

}  // namespace bw
