#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board_scene/boosters/booster_panel_board.h"
#include "game/economy/wallet/referer_category.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/economy/booster_screens/booster_button.h"
#include "screens/economy/wallet/buy_booster_route.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/popups/block_gui.h"

namespace bw {

class MergeGameRunner;

// A bar of booster buttons for a board: a tap applies the button's booster to the selected cell, buying it
// first when none is in stock; the booster's icon flies to the item while the board's input is held back.
class MergeBoosterPanel : public engine::Component {
public:
    static constexpr float kFlyScale = 0.3f;
    static constexpr int kFlySize = 170;

    struct BoosterInfo {
        engine::Ref<BoosterButton> button;
        // Where prizes of that booster fly.
        ConsumablePrizeDestination boosterPrizeDestination;
    };
    using BuyBooster = std::function<void(Booster, BuyBoosterRoute::Params, std::optional<InGameEventInfo>,
                                          BuyBoosterRoute::CallbackPurchaseResult)>;

    // Set with the scene.
    std::vector<BoosterInfo> boosters;
    // The purchase of a missing booster.
    BuyBooster buyBooster = &BuyBoosterRoute::startBuyBooster;

    // Binds the panel to a running board; the runner must outlive the panel's use of it.
    void init(MergeGameRunner& gameRunner);
    void init(std::unique_ptr<IBoosterPanelBoard> board);

    IConsumablePrizeDestination* splitBooster() { return prizeDestinationOf(Booster::Breakdown); }
    IConsumablePrizeDestination* superchargerBooster() { return prizeDestinationOf(Booster::Supercharger); }

    // Counted: as many enables as disables make the buttons work again.
    void disableBoosters();
    void enableBoosters();
    std::int32_t boosterDisables() const { return boosterDisables_; }

    static RefererCategory getCategoryByBoosterId(Booster booster);

    void onBoosterClick(BoosterButton& button);

protected:
    void start() override;
    void onDestroy() override;

private:
    IConsumablePrizeDestination* prizeDestinationOf(Booster booster);
    // Answers only a booster that can be used now; a failed purchase does not answer.
    void ensureBooster(Booster booster, BuyBoosterRoute::CallbackPurchaseResult callback);
    void useBooster(BoosterButton& button, bool isFree);
    void setButtonsEnabled(bool enabled);

    std::unique_ptr<IBoosterPanelBoard> board_;
    std::int32_t boosterDisables_ = 0;
    // The input blocks of the flights under way.
    std::vector<std::shared_ptr<BlockGUI>> flights_;
};

}  // namespace bw
