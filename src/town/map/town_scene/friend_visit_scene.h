#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "record/player/player_short.h"
#include "screens/shared/avatars/friend_full_avatar.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/scenes/game_scene.h"
#include "town/map/choose_level_scene.h"

namespace bw {

class GGButton;
class StateLayout;
class WorldRenderer;

namespace ui {
class Label;
class Panel;
}  // namespace ui

// The friend buttons' layout states.
enum class FriendsLayout : std::int32_t { NoAction = 0, AddFriend = 1, DeleteFriend = 2, AddFriendOverflow = 3 };
std::string_view stateName(FriendsLayout layout);

// "FriendVisitScene": another player's town, read only, with the player's name, the friend buttons and the way
// home.
class FriendVisitScene : public GameScene {
public:
    static constexpr const char* kSceneName = "FriendVisitScene";
    static constexpr const char* kOpenTag = "FriendVisitScene::openVisitFriend";

    struct Params {
        std::shared_ptr<const PlayerShort> friendPlayer;
        // Reopen the friends pop-up at home.
        bool openFriendsPopUp = true;
    };

    // Runs the loading task on the loading screen.
    static void openVisitFriend(Params params);
    static ILoadingTaskV2Ptr getLoadingTask(Params params, std::function<void(FriendVisitScene&)> callback = nullptr);
    static void registerScene(engine::SceneManager& scenes);
    static FriendVisitScene& buildLayout(engine::GameObject& root);
    // The name shown for a player: "Me" for the player, the nickname, else "Player" and the id's first four
    // characters.
    static std::string friendName(const PlayerShort& player);

    void init(Params params);
    const Params& params() const { return params_; }
    FriendsLayout friendState() const { return friendState_; }
    bool areClicksAllowed() const { return areClicksAllowed_; }

    void initFriendState();
    void onAddFriend();
    void onAddFriendOverflow();
    void onDeleteFriend();
    void onBackClick();

    ILoadingTaskV2Ptr getBeforeStartLoadingTask() override;
    void onSetSceneDepth(std::int32_t depth) override;
    void onStartBeforeVisible() override;
    void onStartFullyVisible() override;
    void onBeforeDestroy() override;

    engine::Ref<GGButton> backButton;
    engine::Ref<ui::Label> friendNameLabel;
    engine::Ref<FriendFullAvatar> friendAvatar;
    engine::Ref<ui::Panel> UIZone;
    engine::Ref<WorldRenderer> worldRenderer;
    engine::Ref<StateLayout> addFriendLayout;
    engine::Ref<GGButton> buttonAddFriend;
    engine::Ref<GGButton> buttonAddFriendOverflow;
    engine::Ref<GGButton> buttonDeleteFriend;
    // How the way home opens the town; the town's own opening unless replaced.
    std::function<void(ChooseLevelScene::Params)> openTown = [](ChooseLevelScene::Params params) {
        ChooseLevelScene::openScene(std::move(params));
    };

private:
    void setFriendState(FriendsLayout state);
    void initButtons();

    Params params_;
    FriendsLayout friendState_ = FriendsLayout::NoAction;
    bool areClicksAllowed_ = false;
    bool hideStarted_ = false;
    bool signalsConnected_ = false;
};

}  // namespace bw
