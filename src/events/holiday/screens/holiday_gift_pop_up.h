/*
 * Declares a pop-up that shows one gift in stages and reports the tap on its Get button. The
 * caller passes the gift and its number together in Params, which the pop-up keeps for its later
 * steps. The tap is exposed in two forms: signalOnGetClick for listeners, and a flag that can be
 * read at any time through isGetClicked().
 */
#pragma once

#include <cstdint>

#include "core/callbacks/signals.h"
#include "game/economy/wallet/bonus_gift.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"
#include "screens/economy/currency_views/items_view_fly_animation.h"
#include "screens/economy/currency_views/sale_items_view.h"
#include "shell/popups/pop_up.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

namespace engine {
class SceneManager;
}

// Named here just through Ref and a reference, so a declaration is enough; code that calls their
// members must include the full headers.
class CandyButton;
class UTweenManager;

// A gift of the holiday's track: its picture appears, then its contents, which fly off on Get.
class HolidayGiftPopUp : public PopUp {
public:
    static constexpr const char* kScene = "HolidayGiftPopUp";
    static constexpr float WAIT_BEFORE_GIFT_CONTENT_SHOW = 2.0f;
    static constexpr float FADE_OUT_DURATION = 0.5f;
    static constexpr std::int32_t kGiftPictures = 3;

    struct Params {
        BonusGift gift;
        // 1-based.
        std::int32_t giftId = 0;
    };

    engine::Ref<SaleItemsView> gitsView;
    engine::Ref<UTweenable> gitsViewNode;
    engine::Ref<CandyButton> getButton;
    engine::Ref<ui::Sprite> giftPlace;
    engine::Ref<ItemsViewFlyAnimation> giftItemsAnimation;
    SignalVoid signalOnGetClick;

    static void create(GameScene* parent, Params params, Callback<HolidayGiftPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(Params params);
    void onPopUpFullyVisible() override;
    void onGetClicked();
    bool isGetClicked() const { return isGetClicked_; }

private:
    void onHideClicked();
    void showGift(std::int32_t index);
    UTweenManager& tween();

    // A Params object of its own, so the pop-up does not depend on the caller's one staying in
    // place after init.
    Params popupParams_;
    bool isGetClicked_ = false;
};

}  // namespace bw
