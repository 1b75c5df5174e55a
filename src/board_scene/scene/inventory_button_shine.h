#pragma once

#include "game/board/game/board_view_api.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// The inventory button's answer to items going in or out: it swells and tints for each shine.
class InventoryButtonShine : public engine::Component, public ButtonInventoryAnimations {
public:
    static constexpr float kShineSeconds = 0.25f;

    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> node;

    void playOutOfStorageShine(ShineColor color, std::int32_t times, float extraScale, float speedModifier) override;
    void playPutInStorageShine(ShineColor color, std::int32_t times, float extraScale, float speedModifier) override;

private:
    void shine(std::int32_t times, float extraScale, float speedModifier);
};

}  // namespace bw
