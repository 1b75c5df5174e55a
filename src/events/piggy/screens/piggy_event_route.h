#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "core/time/backend_time.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

class GameScene;

// The piggy bank's screens: the town's launch step, the main pop-up, the buy-out with its payout and the
// one-time special offer with its confirmation. Every query and change goes through PiggyEventManager.
class PiggyEventRoute {
public:
    static constexpr std::int64_t MIN_FULL_BANK_POPUP_INTERVAL = 300'000;
    static constexpr std::string_view STORAGE_PIGGY_POPUP_SHOWN_TIME = "piggyLastTimePopUpShown";

    // The town's launch step: pays an owed payout, starts an event when one may start, opens the pop-up when due.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    // The payout when one is owed, otherwise the main pop-up.
    static void startRoute(CallbackVoid callback);
    static void openPiggyEventImmediately(CallbackVoid callback);
    static void openPopUp(CallbackVoid callback);
    static void buyPiggyBank(CallbackVoid callback, bool isSpecialOfferPopUp, CallbackVoid methodBeforeSuccess);
    static void openSpecialOfferPopUp(CallbackVoid callback);
    static void openOnSurePopUp(CallbackVoid callback);

    // A claimable free prize, or a bank that can be bought and a pop-up not shown for five minutes.
    static bool isPopUpDue();
    static bool isPopUpDue(bool prizeToClaim, std::int32_t bank, BackendTime lastShown, BackendTime now);
    static BackendTime lastTimePopUpWasShown();

    // Where the purchase goes; the store's purchase flow unless a test sets another.
    using Purchase = std::function<void(std::function<void(bool success)>)>;
    static Purchase& purchase();
};

// The payout: the main pop-up, which pays on becoming visible; its close ends the event.
class PiggyEventFinishRoute {
public:
    static void openPopUp(CallbackVoid callback);
    static void startRoute(CallbackVoid callback) { openPopUp(std::move(callback)); }
};

}  // namespace bw
