#pragma once

#include <vector>

#include "core/callbacks/callback_types.h"
#include "game/board/model/merge_item_quantity.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "shell/popups/pop_up.h"

namespace bw {

class GGButton;
class UTweenManager;
class UTweenable;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The celebration of a completed story day: its title and three items grow in one after the other, its prizes
// show with their amounts, and the continue button closes it.
class CompleteDayPopUp : public PopUp {
public:
    static constexpr const char* kScene = "CompleteDayPopUp";

    struct Params {
        std::vector<MergeItemQuantity> prizeItems;
    };
    struct PrizeIcon {
        engine::Ref<ui::Label> label;
        engine::Ref<ui::Sprite> icon;
    };

    static void create(GameScene* parent, Params params, CallbackVoid callback);
    static void registerScene(engine::SceneManager& scenes);

    // The first prizes in the icons ("x{0}" with the amount), the other icons hidden; the day's sound plays.
    void init(const Params& params);

    engine::Ref<GGButton> continueButton;
    engine::Ref<UTweenable> titleItem;
    engine::Ref<UTweenable> item1;
    engine::Ref<UTweenable> item2;
    engine::Ref<UTweenable> item3;
    std::vector<PrizeIcon> prizeIcons;
    // Plays the new day's sound; none is silent.
    CallbackVoid soundNewDay;
    engine::Ref<UTweenManager> tween;
};

}  // namespace bw
