/*
 * Implements a fixture that opens the board through the scene loading task and plays on it.
 * openBoard() logs in, starts the managers, sets the main board and waits for a running game. It
 * must succeed before the helpers that touch or read the board are used, since they go straight to
 * the scene and its runner. Toasts are read from the scene's nodes and crystals from the wallet
 * manager.
 */
#include "board_scene/scene/live_board_scene.h"

#include "board_scene/scene/register_board_scene_screens.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/board/game/merge_user_input.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/game_object.h"
#include "screens/shared/register_shared_screens.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/candy_label.h"

namespace bw::test {

LiveBoardScene::LiveBoardScene() {
    ItemsList::Instance();
    // The managers are process-wide singletons, so leftovers of an earlier test are dropped before
    // the login.
    dropManagers();
}

LiveBoardScene::~LiveBoardScene() {
    // Unsubscribing comes before the managers are dropped, and both run while the client member
    // still exists.
    client.queue.localApi.ManagersContext().unsubscribeAll();
    dropManagers();
}

void LiveBoardScene::dropManagers() {
    TaskManager::relogin();
    ExperienceManager::relogin();
    CoinsManager::relogin();
    CrystalsManager::relogin();
    DiscoveriesManager::relogin();
}

MergeCellContentPtr LiveBoardScene::item(std::string_view groupId, std::int32_t level) {
    return std::make_shared<MergeCellContent>(MergeItemsCatalogue::current().getItem(groupId, level));
}

bool LiveBoardScene::openBoard(const MergeTable& board) {
    if (client.logIn() != ApiAuthenticateResult::Success) return false;
    boards.startManagers();
    DiscoveriesManager::Instance().init();
    loop.run(TaskManager::Instance().init());
    // The main board is replaced before its parameters are read, so the scene opens on the given
    // table.
    boards.mainController().setNewTable(board, PendingActionMode::SaveLater);
    registerBoardSceneScreens(loop.engine.scenes(), loop.engine.templates());
    registerSharedScreens(loop.engine.templates());
    const std::optional<MergeLevelScene::Params> params = MergeLevelScene::mainBoardParams();
    if (!params) return false;
    MergeLevelScene* opened = nullptr;
    // The callback initialises the scene as soon as it is shown and hands it out through a local.
    // Both captured locals outlive the stepping below, and the pointer stays null if the callback
    // never runs.
    LoadingTaskRunner runner("Test.MergeLevelScene", GameScene::getOpenSceneLoadingTask<MergeLevelScene>(
                                                         MergeLevelScene::kSceneName,
                                                         [&opened, &params](MergeLevelScene& shown) {
                                                             shown.init(*params);
                                                             opened = &shown;
                                                         },
                                                         nullptr));
    async::Task<> task = runner.execute();
    loop.stepUntil([&] { return task.isCompleted(); });
    scene = opened;
    if (scene == nullptr) return false;
    // Listening starts before the wait for the game, so pop-ups that open during the start are
    // recorded too.
    scene->signalOnPopUpOpened().addListener([this](PopUp& popUp) { openedPopUps.emplace_back(&popUp); });
    loop.stepUntil([&] { return scene->gameRunner() != nullptr && scene->gameRunner()->isRunning(); });
    loop.step(10);
    // The condition is tested again after ten more frames, so a wait that ran out, or a game that
    // stopped, gives false.
    return scene->gameRunner() != nullptr && scene->gameRunner()->isRunning();
}

std::string LiveBoardScene::lastToast() const {
    engine::GameObject* start = scene ? scene->gameObject().find("Toasts/ToastStart") : nullptr;
    if (start == nullptr || start->childCount() == 0) return {};
    // The last child is the newest toast, and a start node without children gives an empty text.
    auto* label = start->child(start->childCount() - 1)->getComponentInChildren<CandyLabel>(true);
    return label ? label->text() : std::string();
}

std::int32_t LiveBoardScene::boardCount(const std::string& serializeId) const {
    return scene->gameRunner()->mergeTableController().getItemsAmount(serializeId);
}

void LiveBoardScene::tapCell(Point cell) {
    MergeUserInput& input = *scene->gameRunner()->userInput();
    // Touches are given in cell units, so cell {2, 3} is touched at {2.5, 3.5}.
    const Vector2 centre{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f};
    input.onTouchStart(centre);
    // Start and end share one point and no special drop, which makes this a tap and not a drag.
    input.onTouchEnd(centre, SpecialDropPoint::None);
    loop.step(5);
}

BlockingLayerType LiveBoardScene::layerAt(Point cell) const {
    const MergeCell* found = scene->gameRunner()->currentTable().getCell(cell);
    // A missing cell, an empty one and an unblocked item all give None, so a test that must know
    // the item is there has to check that separately.
    return found && found->content ? found->content->blockingLayers : BlockingLayerType::None;
}

std::int32_t LiveBoardScene::crystals() const {
    return CrystalsManager::Instance().crystalsQuantity();
}

void LiveBoardScene::setCrystals(std::int32_t amount) {
    // The manager takes a change, not a total: with 50 held and 5 wanted, it is given -45.
    CrystalsManager::Instance().cheatAddCrystals(amount - crystals());
}

}  // namespace bw::test
