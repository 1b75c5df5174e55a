#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board_scene/scene/board_piggy_bank_button.h"
#include "core/utils/vector2.h"
#include "game/board/tables/main_table_consumables_actions.h"
#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"
#include "shell/fly/consumable_auto_update.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// The piggy-bank button's landing counter: it shows no number, it pulses as each crystal piece lands.
class PiggyBankButtonCounter : public ConsumableAutoUpdate {
public:
    static constexpr const char* kPieceTemplate = "PiggyBankButton.Piece";

    std::optional<std::string> flyingPrizeTemplate() const override { return std::string(kPieceTemplate); }
    std::int32_t getCurrentCount() const override { return displayedCount(); }
    void updateDisplay(std::int32_t /*newCount*/) override {}
};

// The board scene's piggy-bank button. Hidden until collected piggy-bank crystals arrive: then it slides from
// `flyFrom` to `flyTo`, takes the crystals' flight, waits and slides back out of sight. It lives on an object that
// stays active; the button itself is `tweenNode`'s object, shown and hidden.
class PiggyBankButtonAnimation : public BoardPiggyBankButton, public IMergePiggyBankButton {
public:
    static constexpr float ANIMATION_DURATION = 0.25f;
    static constexpr float ANIMATION_DELAY = 2.0f;

    ~PiggyBankButtonAnimation() override;

    // Builds the button, hidden, under `parent`, sliding between the two local positions; its crystals fly with
    // `flights`.
    static PiggyBankButtonAnimation& create(engine::GameObject& parent, Vector2 from, Vector2 to,
                                            SceneFlyAnimationViewer* flights);
    static void registerTemplates(engine::ObjectTemplates& templates);

    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> tweenNode;
    Vector2 flyFrom;
    Vector2 flyTo;
    engine::Ref<SceneFlyAnimationViewer> flyAnimation;
    ConsumablePrizeDestination prizePiggyEventDestination;
    bool isPiggyAnimationActive = false;

    void showPiggyCrystalsArriving(std::int32_t quantity, const engine::Vector3& origin) override;
    void hide() override;
    bool isShown() const;

    void startPiggyMoveInAnimation();
    void startPiggyWaitAnimation();
    void startPiggyMoveOutAnimation();

protected:
    void awake() override { MergePiggyBankButton::install(this); }
    void onDestroy() override { MergePiggyBankButton::uninstall(this); }
};

}  // namespace bw
