/*
 * Declares the window's component and its branch headers. The scene builder fills the references,
 * and init later reads the ones it needs, checking each for null.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "events/battle_pass/screens/battle_pass_main_pop_up_one_row.h"
#include "events/battle_pass/screens/battle_pass_states.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
// A declaration is enough here because registerScene takes it by reference.
class SceneManager;
}

// The two branch headers over the rows.
class BattlePassMainPopUpTickets : public engine::Component {
public:
    engine::Ref<GGButton> passRoyale;
    engine::Ref<GGButton> passFree;
};

// The battle pass: the progress bar of the current stage and one row per stage with its free and royale rewards.
class BattlePassMainPopUp : public PopUp {
public:
    static constexpr const char* kScene = "BattlePassMainPopUp";
    using BattlePassState = bw::BattlePassState;
    using BattlePassActive = bw::BattlePassActive;

    // Index equals stage; initRows relies on that order.
    std::vector<engine::Ref<BattlePassMainPopUpOneRow>> battlePassMainPopUpOneRows;
    engine::Ref<BattlePassMainPopUpTickets> battlePassMainPopUpTickets;
    engine::Ref<ui::ProgressBar> progressBar;
    engine::Ref<ui::Label> progressBarQuantity;
    engine::Ref<ui::Label> progressBarPercentsLabel;
    engine::Ref<ui::Sprite> progressBarQuantityBackground;
    engine::Ref<GGButton> progressBarButton;
    engine::Ref<GGButton> infoButton;
    engine::Ref<GGButton> goldenTicketButton;
    engine::Ref<StateLayout> goldenTicketStateLayout;
    engine::Ref<BackwardTimer> timer;
    // The clipping panel that holds the rows, whose depth init sets; the component that moves them
    // is `scroll`.
    engine::Ref<ui::Panel> scrollView;
    engine::Ref<ui::ScrollView> scroll;
    engine::Ref<ui::Panel> animalPanel;
    // Snapshot taken by init, as are the points below; later progress does not reach an open
    // window by itself.
    std::int32_t currentStage = 0;
    std::int32_t activePointProgressBar = 0;

    static void createPopUp(GameScene* parent, Callback<BattlePassMainPopUp> callback);
    // Binds the builder to kScene, the name createPopUp opens.
    static void registerScene(engine::SceneManager& scenes);

    void init();
    void initRows(const std::vector<engine::Ref<BattlePassMainPopUpOneRow>>& rows);
    void startTimer();
    // True for the current stage's row alone, and for none once the pass is done. Needs
    // currentStage, so call it after init.
    bool turnOnSeparator(std::int32_t index) const;
    // Constantly Inactive, so the ticket shows its lock.
    static BattlePassActive currentBatllePassActive() { return BattlePassActive::Inactive; }
    // The argument divides the points, so it must not be zero while the pass is unfinished.
    void progressBarUpdateUI(std::int32_t needlyPointToNextStepProgressBar);
};

}  // namespace bw
