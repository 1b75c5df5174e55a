#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "events/magic_balls/screens/human_one_item.h"
#include "platform/engine/ref.h"
#include "screens/economy/currency_views/items_view_fly_animation.h"
#include "screens/economy/currency_views/sale_items_view.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

enum class EndMagicBallsPopUpState : std::int32_t { Normal = 0, Perfect = 1 };
std::string_view stateName(EndMagicBallsPopUpState state);

// The league's end: the player's final row, the gift of the place and a collect button.
class EndMagicBallsPopUp : public PopUp {
public:
    static constexpr const char* SCENE_NAME = "EndMagicBallsPopUp";

    struct Params {
        std::int32_t avatar = 0;
        std::string name;
        std::int32_t levelsCount = 0;
        std::int32_t ballsCount = 0;
    };

    engine::Ref<HumanOneItem> playerItem;
    engine::Ref<CandyButton> collectButton;
    engine::Ref<StateLayout> eventEndState;
    engine::Ref<SaleItemsView> saleItemsView;
    engine::Ref<ItemsViewFlyAnimation> flyAnimation;
    SignalVoid signalOnCollect;
    Params popUpParams;

    static void createPopUp(GameScene* scene, Params params, Callback<EndMagicBallsPopUp> onCreated);
    static void registerScene(engine::SceneManager& scenes);

    // Perfect for places 1 to 3, Normal for every other place, 0 (no league) included.
    static EndMagicBallsPopUpState endStateOf(std::int32_t place);
    void init(Params params);
};

}  // namespace bw
