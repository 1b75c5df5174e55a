#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/callbacks/engine_event.h"
#include "core/prizes/i_scene_prize_destinations.h"
#include "game/economy/wallet/referer_category.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/panel.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/fly/top_panel_consumable_auto_update.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/gg_button.h"

namespace bw {

class GameScene;

// The strip of balances at the top of a scene: four counters where flying prizes land and a shop button. It
// rises above every scene and pop-up while a prize flies to it or a pop-up that needs the balances is open;
// while raised its buttons do nothing.
class TopPanel : public engine::Component, public ITopPanelPrizeDestinations, public ITopPanelRaising {
public:
    // Above the shell's top depth while raised.
    static constexpr std::int32_t kRaisedDepthOffset = 100;

    // What the buttons open; an empty action does nothing.
    struct Actions {
        std::function<void()> openTasks;
        std::function<void()> openEnergy;
        std::function<void()> openExperience;
        std::function<void()> openStore;
    };

    engine::Ref<GGButton> shopButton;
    ConsumablePrizeDestination _coins;
    ConsumablePrizeDestination _energy;
    ConsumablePrizeDestination _experience;
    ConsumablePrizeDestination _crystals;
    engine::Ref<ui::Panel> destinationsPanel;
    Actions actions;
    // The origin reported when the store opens from the panel.
    RefererCategory refererCategory = RefererCategory::LevelScene;

    IConsumablePrizeDestination* coins() override { return &_coins; }
    IConsumablePrizeDestination* energy() override { return &_energy; }
    IConsumablePrizeDestination* experience() override { return &_experience; }
    IConsumablePrizeDestination* crystals() override { return &_crystals; }
    // Freezes the counters of coins, energy, crystals and experience, in that order.
    void blockAutoUpdate() override;
    void unblockAutoUpdate() override;

    void addRaiseRequest() override;
    void removeRaiseRequest() override;

    void setDepth(std::int32_t depth);
    // Raises the panel while `popUp` is open when it needs the balances; lowered again when it hides or dies.
    void onPopUpOpened(PopUp& popUp);
    // Follows the pop-ups opened on `scene`.
    void follow(GameScene& scene);

    std::int32_t animationRequests() const { return animationRequests_; }
    std::int32_t savedDepth() const { return savedDepth_; }
    bool isRaised() const { return animationRequests_ > 0; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    struct PopUpRequest {
        engine::Ref<PopUp> popUp;
        EngineEvent<>::ListenerId hideListener;
    };

    void refreshDepth();
    void bindButton(GGButton* button, std::function<void()> TopPanel::Actions::*action);
    void dropPopUpRequest(const PopUp* popUp);
    std::vector<ConsumablePrizeDestination*> blockOrder();

    std::int32_t savedDepth_ = 0;
    std::int32_t animationRequests_ = 0;
    std::vector<PopUpRequest> popUpRequests_;
    engine::Ref<GameScene> followedScene_;
    EngineEvent<PopUp&>::ListenerId popUpOpenedListener_ = 0;
};

}  // namespace bw
