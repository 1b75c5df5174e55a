/*
 * Declares the leaderboard pop-up, whose public Refs are filled by the scene builder and whose
 * private data is filled by init. Outside code opens it with createPopUp and reacts through the
 * signal accessors, while the state decides what a close request does.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/callbacks/signals.h"
#include "events/tournament/managers/tournament_player.h"
#include "game/economy/wallet/bonus_gift.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

namespace ui {
class Panel;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui

class BackwardTimer;
class BonusGiftPrizeHolder;
class CandyButton;
class CandyLabel;
class GGButton;
class StateLayout;

// The weekend tournament's leaderboard: the rows by place with a countdown while it runs; after the end the
// own place's chest, then its prizes to claim. A close request after the end shows or claims the rewards.
class WeekendTournamentLeaderboardPopUp : public PopUp {
public:
    static constexpr const char* kScene = "WeekendTournamentLeaderboardPopUp";

    // startLeaderboard picks InProgress or Finished when the pop-up opens; RewardsClaim is entered
    // from displayRewards, and just when there is a gift.
    enum class LeaderboardState : std::int32_t { InProgress = 0, Finished = 1, RewardsClaim = 2 };

    static void createPopUp(GameScene* parentScene, Callback<WeekendTournamentLeaderboardPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init();
    void setPopupState(LeaderboardState state);
    void showPlayerRows();
    void showOnePlayer(const TournamentPlayer& player);
    void updatePlayersList();
    // Static, so a row's click handler needs the player alone and no reference to the pop-up.
    static void visitPlayer(const TournamentPlayer& player);
    void displayRewards();
    void onGetRewardClick();
    void onHowToPlayClick();

    bool tryToClose() override;
    bool doNotStartOnInvalidTime() const override { return true; }

    SignalVoid& signalOnGetRewardsClick() { return signalOnGetRewardsClick_; }
    SignalVoid& signalOnHowToPlayClick() { return signalOnHowToPlayClick_; }
    LeaderboardState currentState() const { return currentState_; }
    const std::vector<TournamentPlayer>& tournamentPlayers() const { return tournamentPlayers_; }
    const std::optional<BonusGift>& playerGift() const { return playerGift_; }
    bool isRewardClaimed() const { return isRewardClaimed_; }

    engine::Ref<StateLayout> layout;
    engine::Ref<ui::Table> itemList;
    engine::Ref<ui::Panel> scrollView;
    engine::Ref<ui::Panel> overScroll;
    engine::Ref<ui::ScrollView> scroll;
    engine::Ref<BackwardTimer> timer;
    engine::Ref<CandyLabel> timerLabel;
    engine::Ref<CandyButton> getRewardsButton;
    engine::Ref<BonusGiftPrizeHolder> prizeHolder;
    engine::Ref<GGButton> howToPlayButton;
    engine::Ref<CandyButton> claimButton;
    engine::Ref<CandyLabel> rankLabel;
    engine::Ref<ui::Sprite> chestSprite;
    // Lies under overScroll, above the clipped list, and is handed to the rows when they are
    // initialised.
    engine::Ref<engine::GameObject> infoWidgetPLace;

private:
    // Title, buttons, state and rows, once the rows are ranked.
    void startLeaderboard();

    SignalVoid signalOnGetRewardsClick_;
    SignalVoid signalOnHowToPlayClick_;
    // A copy taken in init; changes in the manager afterwards do not reach an open pop-up.
    std::vector<TournamentPlayer> tournamentPlayers_;
    // Empty when the list has no entry for the player; an expired tournament then closes the
    // pop-up at once.
    std::optional<TournamentPlayer> mainPlayer_;
    // Empty when there is nothing to claim, which makes displayRewards skip the claim state.
    std::optional<BonusGift> playerGift_;
    LeaderboardState currentState_ = LeaderboardState::InProgress;
    // Set once and not reset, so a pop-up can claim a single time. The path without a gift leaves
    // it false.
    bool isRewardClaimed_ = false;
};

// Stands in the namespace beside the class, so an unqualified call with this enum finds it by
// argument-dependent lookup.
std::string_view stateName(WeekendTournamentLeaderboardPopUp::LeaderboardState state);

}  // namespace bw
