#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/economy/offers/payer_offers.h"
#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// "Local Player": the local player's energy, main board, experience, tutorials and daily deals.
class LocalPlayerGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 40;
    static constexpr int kEditorPriority = 40;

    std::string getName() const override { return "Local Player"; }
    // Playing, with a local player.
    bool isActive() const override;
    void drawWidget() override;

private:
    void drawEnergy();
    void drawTable();
    void drawExperience();
    void drawTutorials();
    void drawDailyDeals();

    bool showTutorials_ = false;
    std::string currentTutorialIndex_;
    // Fetched once; none before the daily deals are ready.
    std::optional<std::vector<PayerGroup>> allGroups_;
    int savedPayerGroup_ = -1;
    int curOffer_ = -1;
};

}  // namespace bw
