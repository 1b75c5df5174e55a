#pragma once

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "events/magic_balls/magic_balls_player.h"
#include "platform/engine/ref.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/gg_button.h"

namespace bw {

namespace engine {
class SceneManager;
}

// The league: the time left, an info button and one row per place of the league, the player's own highlighted.
class CollectMagicBallsPopUp : public PopUp {
public:
    static constexpr const char* kScene = "CollectMagicBallsPopUp";

    engine::Ref<ui::Grid> decorGrid;
    engine::Ref<ui::Panel> scrollViewPanel;
    engine::Ref<ui::ScrollView> scrollView;
    const char* humanOneItemTemplate = "HumanOneItem";
    engine::Ref<BackwardTimer> timer;
    engine::Ref<GGButton> infoButton;
    SignalVoid onInfoClicked;

    // Over `parent`; the pop-up's close calls the continuation.
    static void createPopUp(GameScene* parent, CallbackVoid callback);
    static void registerScene(engine::SceneManager& scenes);

    void init();
    void initRate();

private:
    void clearRate();
    void showRate();
    void showOnePlayer(const MagicBallsPlayer& player, std::int32_t place);
};

}  // namespace bw
