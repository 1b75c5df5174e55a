#pragma once

#include "core/callbacks/callback_types.h"
#include "events/battle_pass/screens/battle_pass_reward_pop_up.h"
#include "platform/engine/ref.h"
#include "shell/scenes/game_scene.h"

namespace bw {

class BattlePassEnterEventPopUp;
class BattlePassOneButtonPopUp;
class BattlePassRoyaleTicketPopUp;
class FinalBattlePassPopUp;

// The main window over the active scene with its buttons wired; the callback runs once, when it closes.
namespace BattlePassRouteMainPopUp {
void startRoute(CallbackVoid callback);
void openPopUp(CallbackVoid callback);
void onProgressBarButtonClicked();
void onInfoButtonClicked();
void onGoldenTicketButtonClicked();
}  // namespace BattlePassRouteMainPopUp

// The reward window of a claimed reward; its get credits a gift, then the callback runs.
namespace BattlePassGiftRoute {
inline constexpr const char* giftPetName = "raccoon";
void battlePassRewardPopUp(GameScene* scene, BattlePassRewardPopUp::Params params, CallbackVoid callback);
void givePrize(const BattlePassRewardPopUp::Params& params, const CallbackVoid& callback);
void addGift(const BattlePassRewardPopUp::Params& params);
}  // namespace BattlePassGiftRoute

// The info and tutorial windows: the button or a close hides the window; the callback runs once it has gone.
namespace BattlePassInfoRoute {
void startRoute(GameScene* scene, CallbackVoid callback);
}
namespace BattlePassTutorialRoute {
void startRoute(GameScene* scene, CallbackVoid callback);
}
namespace BattlePassRoyaleTicketRoute {
void startRoute(GameScene* scene, CallbackVoid callback);
// A real-money purchase of the ticket; whatever its outcome the window hides.
void buyTicket(BattlePassRoyaleTicketPopUp& popup);
void onBuyOrClose(BattlePassOneButtonPopUp& popup);
}  // namespace BattlePassRoyaleTicketRoute

namespace BattlePassEnterEventRoute {
// Continues at once and opens nothing.
void miniRoute(GameScene* scene, CallbackVoid callback);
// The enter window with the days left; its continue and its close hide it and continue, once.
void openPopUp(GameScene* scene, CallbackVoid callback);
void onAnyButtonClick(BattlePassEnterEventPopUp& popup, const CallbackVoid& callback);
}  // namespace BattlePassEnterEventRoute

// The final window, shown once per player when both reward branches are collected.
class FinalBattlePassRoute {
public:
    static void tryToStartRoute(GameScene* scene, CallbackVoid callback);
    static bool isBothBranchesCollected();
    static void startRoute(GameScene* scene, CallbackVoid callback);

private:
    FinalBattlePassRoute(GameScene* scene, CallbackVoid callback) : scene_(scene), callback_(std::move(callback)) {}
    static void showPopUp(const std::shared_ptr<FinalBattlePassRoute>& route);
    void onClosePopUp();
    void onContinue(FinalBattlePassPopUp& popUp);

    engine::Ref<GameScene> scene_;
    CallbackVoid callback_;
};

}  // namespace bw
