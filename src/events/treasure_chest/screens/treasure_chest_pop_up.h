#pragma once

#include "core/callbacks/signals.h"
#include "core/time/backend_time.h"
#include "game/economy/wallet/bonus_gift.h"
#include "platform/engine/ref.h"
#include "screens/economy/currency_views/sale_items_view.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

// The treasure chest's announcement: the chest's contents, the time left and a button that plays.
class TreasureChestPopUp : public PopUp {
public:
    static constexpr const char* kScene = "TreasureChestPopUp";

    struct Params {
        BackendTime eventEnd;
        BonusGift gift;
    };

    engine::Ref<BackwardTimer> timer;
    engine::Ref<SaleItemsView> view;
    engine::Ref<CandyButton> playButton;
    SignalVoid signalOnPlayClick;

    static void createPopUp(GameScene* parent, Params params, Callback<TreasureChestPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(const Params& params);
    // Raises the play signal, then hides without the close signal.
    void onPlayClick();
};

}  // namespace bw
