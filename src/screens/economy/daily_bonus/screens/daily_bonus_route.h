#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/callbacks/callback_types.h"
#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "platform/engine/ref.h"

namespace bw {

class DailyBonusPopUp;
enum class DailyBonusPurchaseType : std::int32_t;
class GameScene;
class GGButton;
struct MiniRouteParams;

// What the wheel's flow needs of the town above the economy; filled at start-up.
struct DailyBonusTown {
    // The town scene's wheel button; none for other scenes.
    std::function<GGButton*(GameScene& scene)> wheelButton;
    // Marks the wheel's town lesson finished, as a spin starts.
    std::function<void()> finishTutorial;
    // Reports a spin that has a prize: how it was paid and the prize's type.
    std::function<void(DailyBonusPurchaseType, DailyBonusGiftType)> logSpin;

    static DailyBonusTown& current();
};

// The wheel's flow: one pop-up per spin in a row while spins remain; the callback runs once, when the player
// closes a pop-up, a pop-up cannot open, or the day's spins ran out.
class DailyBonusRoute : public std::enable_shared_from_this<DailyBonusRoute> {
public:
    // The town's launch step: opens the wheel at most once a device day, for a free or video spin.
    static void miniRouteAutoOpenPopUp(GameScene* scene, MiniRouteParams& params, CallbackVoid callback);
    // Shows or hides the town's wheel button.
    static void miniRouteDefault(GameScene* scene);
    static void startRoute(GameScene* scene, CallbackVoid callback);

private:
    DailyBonusRoute(GameScene* scene, CallbackVoid callback);

    void openPopUp();
    void onPopUpOpened(DailyBonusPopUp* popUp);
    void freeSpin(DailyBonusPopUp& popUp);
    void showRewardedVideo(DailyBonusPopUp& popUp);
    void buyForCrystals(DailyBonusPopUp& popUp);
    void processTransaction(DailyBonusPopUp& popUp, std::int32_t price);
    void endOrContinueRoute();
    void onEnd();
    void hideWheelButton();

    engine::Ref<GameScene> scene_;
    CallbackVoid callback_;
};

}  // namespace bw
