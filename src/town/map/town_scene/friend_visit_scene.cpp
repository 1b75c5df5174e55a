/*
 * Runs the visit to another player's town, from the loading task to the way home. Opening the
 * scene stores the visit's parameters and picks the friend button to show from the friends
 * service's answers. The before-start task then connects the buttons, draws the town from a copy
 * of the task state made for that player, and fills in the name and avatar. The parameters have to
 * be set before that task is built, since it reads the player from them.
 */
#include "town/map/town_scene/friend_visit_scene.h"

#include "core/translation/translation.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading/loading_tasks_extensions.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/loading_scene/loading_scene_style.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"
#include "town/map/render/world_renderer.h"
#include "town/map/town_scene/friend_visit_friends.h"

namespace bw {

// The layout builder uses these strings as the ids of its variants, so the names and the variants
// must stay in step. The empty string after the switch is for values outside the enum.
std::string_view stateName(FriendsLayout layout) {
    switch (layout) {
        case FriendsLayout::NoAction:
            return "NoAction";
        case FriendsLayout::AddFriend:
            return "AddFriend";
        case FriendsLayout::DeleteFriend:
            return "DeleteFriend";
        case FriendsLayout::AddFriendOverflow:
            return "AddFriendOverflow";
    }
    return "";
}

void FriendVisitScene::openVisitFriend(Params params) {
    LoadingScene::executeLoadingTaskInteractive(kOpenTag, LoadingSceneStyle::Loading, getLoadingTask(std::move(params)),
                                                nullptr);
}

// init() runs before `callback`, so the callback sees the scene with its parameters and friend
// state set.
ILoadingTaskV2Ptr FriendVisitScene::getLoadingTask(Params params, std::function<void(FriendVisitScene&)> callback) {
    return GameScene::getOpenSceneLoadingTask<FriendVisitScene>(
        kSceneName,
        [params = std::move(params), callback = std::move(callback)](FriendVisitScene& scene) {
            scene.init(params);
            if (callback) callback(scene);
        },
        nullptr);
}

// isMe wins over a nickname. Without a nickname, the id "abcdef12" gives "Player abcd"; a shorter
// id is used whole, and a missing one leaves nothing after the space.
std::string FriendVisitScene::friendName(const PlayerShort& player) {
    if (player.isMe) return Translation::_("Me");
    if (player.profile && player.profile->nickname && !player.profile->nickname->empty()) {
        return *player.profile->nickname;
    }
    return Translation::_("Player") + " " + player.fullId.value_or("").substr(0, 4);
}

void FriendVisitScene::init(Params params) {
    params_ = std::move(params);
    initFriendState();
    engine::Log::log("[FriendVisitScene] VisitFriendFarm");
    FriendVisitFriends::current().reportVisit();
}

// The order of the tests decides the button: deletion is asked first, then adding. A player who
// cannot be added now but is a valid candidate, as with a full friends list, gets the overflow
// button, which explains the limit.
void FriendVisitScene::initFriendState() {
    const PlayerShort* player = params_.friendPlayer.get();
    const IFriendVisitFriends& friends = FriendVisitFriends::current();
    if (!player) {
        setFriendState(FriendsLayout::NoAction);
    } else if (friends.canDeleteFriend(*player)) {
        setFriendState(FriendsLayout::DeleteFriend);
    } else if (friends.canAddFriend(*player)) {
        setFriendState(FriendsLayout::AddFriend);
    } else if (friends.isValidFriendCandidate(*player)) {
        setFriendState(FriendsLayout::AddFriendOverflow);
    } else {
        setFriendState(FriendsLayout::NoAction);
    }
}

// The state is stored even without a layout, so friendState() stays correct in a scene built
// without the buttons.
void FriendVisitScene::setFriendState(FriendsLayout state) {
    friendState_ = state;
    if (StateLayout* layout = addFriendLayout.get()) layout->setState(state);
}

ILoadingTaskV2Ptr FriendVisitScene::getBeforeStartLoadingTask() {
    // Listeners are connected once per scene object; a second call would otherwise make one tap
    // run its handler twice.
    if (!signalsConnected_) {
        signalsConnected_ = true;
        // The listeners hold a Ref instead of `this` and test it, so a late signal does nothing
        // once the scene is gone.
        const engine::Ref<FriendVisitScene> self(this);
        signalOnPopUpOpened().addListener([self](PopUp&) {
            if (self && self->worldRenderer) self->worldRenderer->onWindowOpened();
        });
        if (buttonAddFriend)
            buttonAddFriend->signalOnClick().addListener([self] {
                if (self) self->onAddFriend();
            });
        if (buttonAddFriendOverflow)
            buttonAddFriendOverflow->signalOnClick().addListener([self] {
                if (self) self->onAddFriendOverflow();
            });
        if (buttonDeleteFriend)
            buttonDeleteFriend->signalOnClick().addListener([self] {
                if (self) self->onDeleteFriend();
            });
    }
    onSetSceneDepth(myDepth());
    auto list = std::make_shared<LoadingTaskListV2>(kSceneName);
    // The player's own main tasks serve as the source of the copy, so without a TaskManager there
    // is nothing to draw from and the branch below logs an error.
    WorldTaskController* main = TaskManager::hasInstance() ? TaskManager::Instance().mainTasks() : nullptr;
    if (worldRenderer && main && params_.friendPlayer) {
        // The visited town gets its own controller, which is moved into the state handed to the
        // drawing task.
        auto copy = WorldTaskController::createCopyForPlayer(*main, *params_.friendPlayer);
        auto state = std::make_shared<FriendWorldStateInfo>(params_.friendPlayer, std::move(copy));
        list->addTask(LoadingTasksExtensions::toV2(worldRenderer->getDrawAllWorldLoadingTask(state), "DrawWorld"), 90);
    } else {
        // Not fatal: the list still gets the button task, so the scene can open and the player can
        // go home.
        engine::Log::error("[FriendVisitScene] No town to draw for the visited player");
    }
    const engine::Ref<FriendVisitScene> self(this);
    // Drawing and this step are weighted 90 to 10.
    list->addTask(LoadingTaskV2::create("initButtons",
                                        [self] {
                                            if (self) self->initButtons();
                                        }),
                  10);
    return list;
}

void FriendVisitScene::initButtons() {
    if (backButton) {
        backButton->signalOnClick().addListener([self = engine::Ref<FriendVisitScene>(this)] {
            if (self) self->onBackClick();
        });
    }
    if (params_.friendPlayer) {
        if (friendNameLabel) friendNameLabel->setText(friendName(*params_.friendPlayer));
        if (friendAvatar) friendAvatar->setPlayer(*params_.friendPlayer);
    }
}

// The visit opens through the Loading style, but both styles are looked up, and one that is not
// loaded is skipped.
void FriendVisitScene::onStartBeforeVisible() {
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    for (const LoadingSceneStyle style : {LoadingSceneStyle::Loading, LoadingSceneStyle::LoadingLevel}) {
        if (engine::Scene* loading = scenes.sceneByName(loadingSceneName(style))) scenes.unloadScene(*loading);
    }
}

void FriendVisitScene::onStartFullyVisible() {
    GameScene::onStartFullyVisible();
    // Opens the gate tested in onBackClick(); until then a tap on the back button is ignored.
    areClicksAllowed_ = true;
}

// The toast and the state change come before the request, since its result is not awaited.
// NoAction has no visible button, which keeps a second tap from sending another request.
void FriendVisitScene::onAddFriend() {
    showToast(Translation::_("Your invitation has been sent"));
    setFriendState(FriendsLayout::NoAction);
    if (params_.friendPlayer) FriendVisitFriends::current().sendFriendRequest(*params_.friendPlayer);
}

// Just explains the limit; the state is left alone, so the button stays and can be tapped again.
void FriendVisitScene::onAddFriendOverflow() {
    showToast(Translation::_("You have reached maximum friends limit"));
}

void FriendVisitScene::onDeleteFriend() {
    showToast(Translation::_("You are not friends any more"));
    setFriendState(FriendsLayout::NoAction);
    if (params_.friendPlayer) FriendVisitFriends::current().deleteFriend(*params_.friendPlayer);
}

// hideStarted_ is set before the town is opened and is not reset, so repeated taps open it once.
void FriendVisitScene::onBackClick() {
    if (!areClicksAllowed_ || hideStarted_) return;
    hideStarted_ = true;
    ChooseLevelScene::Params home;
    // Carries the choice made at opening back home: the development button passes false, the
    // default is true.
    home.openFriendsPopUp = params_.openFriendsPopUp;
    if (openTown) openTown(std::move(home));
}

void FriendVisitScene::onSetSceneDepth(std::int32_t depth) {
    // Keeps the panel two above the scene's depth: a scene at 10 puts it at 12.
    if (UIZone) UIZone->setDepth(depth + 2);
}

void FriendVisitScene::onBeforeDestroy() {
    // The drawn world is torn down with the scene; the test covers a renderer that is already
    // gone.
    if (WorldRenderer* renderer = worldRenderer.get()) renderer->destroyCompletely();
}

}  // namespace bw
