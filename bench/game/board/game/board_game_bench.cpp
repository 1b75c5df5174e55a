/*
 * Measures the board game without drawing: a merge from touch to queued save, and the update that
 * runs each frame. The silent classes take the view's place and do almost nothing, so the time
 * goes to the game's own logic. BoardBenchScope sets up the stores, the action queue, the clock
 * and the shared managers, and its destructor takes the managers down in reverse. startGame then
 * joins a runner with a view and an input, which the benchmarks declare before the runner so that
 * they outlive it.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "core/subjects/manual_subject_context.h"
#include "game/board/game/board_view_api.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_user_input.h"
#include "game/board/model/board_clock.h"
#include "game/board/tables/merge_table_controller.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/levels/experience_lock_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "record/services/secured_server_storage.h"
#include "support/frame_loop.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"

namespace bw {
namespace {

// Ignores the calls that would draw. The animations answer tasks that are already completed, so
// game code awaiting one goes on without waiting for frames.
class SilentRenderer : public CellContentRenderer {
public:
    void flyAndAttach(Point) override {}
    async::Task<> destroyAnimated(Vector2, bool) override { return async::Task<>::completed(); }
    void showAppearAnimation(Point) override {}
    async::Task<> showProductionAnimation(Vector2, Vector2, ProductionArrival, FlyCurve, float) override {
        return async::Task<>::completed();
    }
    void showGeneratorAnimation() override {}
    void playOutOfStorageAnimation() override {}
    void playDustAnimation() override {}
    void setIsMergeable(bool) override {}
    void showHintAnimation() override {}
    void showSelectedAnimation() override {}
    void playIdleAnimation(IdleAnimationType) override {}
    void startItemDrag() override {}
    void setDragPosition(Vector2) override {}
    engine::Vector3 worldPosition() const override { return {}; }
    void setTimeConstraint(const std::optional<TimeConstraintInfo>&) override {}
    bool hasClosedChestDisplay() const override { return false; }
    void toggleClosedChestPin(bool) override {}
    void stopEnergyOverlayAnimations() override {}
};

class SilentCloud : public CloudRenderer {
public:
    void setUnlockHandler(std::function<void()>) override {}
    void showCanUnlockAnimation() override {}
};

class SilentArrow : public TutorialArrow {
public:
    void setVisible(bool) override {}
    void stopAlphaTweens() override {}
    void fadeTo(float, float) override {}
    void setType(TutorialArrowType) override {}
    void setPosition(Vector2) override {}
    void showPressAndMove(Vector2, Vector2) override {}
};

// A board view that draws nothing and keeps one renderer per content, as a real view would.
class SilentBoardView : public IBasicAnimationApi,
                        public TableContentRenderer,
                        public MergeInfoPanel,
                        public PendingContentWidget,
                        public ButtonInventoryAnimations {
public:
    // Drops the subscriptions while the view's members still exist, so no handler can reach a
    // half-destroyed view.
    ~SilentBoardView() override { context_.unsubscribeAll(); }
    // The view implements the panel, the pending content and the inventory button itself, so these
    // accessors answer the same object.
    TableContentRenderer& contentRenderer() override { return *this; }
    void init(MergeGameRunner&) override {}
    void applyTheme(const MergeSceneTheme*) override {}
    Vector2 pointToPoint(Point point) const override { return point; }
    void playSound(BoardSound) override {}
    ISubjectContext& subjectContext() override { return context_; }
    MergeInfoPanel& infoPanel() override { return *this; }
    PendingContentWidget& pendingContentWidget() override { return *this; }
    TutorialArrow& tutorialArrow() override { return arrow_; }
    TutorialArrow& pendingContentTutorialArrow() override { return arrow_; }
    ButtonInventoryAnimations& inventoryAnimations() override { return *this; }
    void showMessage(std::string_view) override {}
    void onMoveStart() override {}
    void onMoveEnd() override {}
    void showHintImmediately() override {}

    // Empty cells get no renderer. The key is the content's id and not its cell, so a content
    // keeps its renderer when it moves.
    void renderInitialTable(const MergeTable& table) override {
        for (const MergeCell& cell : table) {
            if (cell.content) renderers_[cell.content->id()] = std::make_unique<SilentRenderer>();
        }
    }
    CellContentRenderer* getContentRenderer(const MergeCellContent& content) override {
        const auto found = renderers_.find(content.id());
        // Null tells the caller that this content has no renderer, either not yet or no longer.
        return found == renderers_.end() ? nullptr : found->second.get();
    }
    void releaseContentRenderer(const MergeCellContent& content) override { renderers_.erase(content.id()); }
    // The cell must hold a content. A second call for the same content destroys its earlier
    // renderer, so pointers to that one are no longer valid.
    CellContentRenderer& createCellContentRenderer(const MergeCell& cell, Point) override {
        auto& renderer = renderers_[cell.content->id()];
        renderer = std::make_unique<SilentRenderer>();
        return *renderer;
    }
    // One cloud object stands for all clouds, which works because it keeps no state.
    CloudRenderer& createCloudRenderer(const TableCloudInfo&) override { return cloud_; }
    CloudRenderer* getCloudRenderer(const TableCloudInfo&) override { return &cloud_; }
    void destroyCloudRenderer(const TableCloudInfo&) override {}
    void updateTaskOverlay(const MergeCell&, Point) override {}
    void showActiveCellSprite(Vector2) override {}
    void hideActiveCellSprite() override {}

    void init(MergeInputHandler&) override {}
    void setDescriptionHowToPlay() override {}
    void setDescriptionUndo() override {}
    void setItemDescription(const MergeItem&, const MergeItemInfo&) override {}
    void updateAvailableActions(const MergeCellContent&, const MergeItemInfo&) override {}
    void setContentRenderer(CellContentRenderer*) override {}
    void playIdleAnimation(IdleAnimationType) override {}
    void playOutOfStorageShine(ShineColor, std::int32_t, float, float) override {}
    void playPutInStorageShine(ShineColor, std::int32_t, float, float) override {}

private:
    ManualSubjectContext context_;
    // Owns the renderers. A pointer handed out stays valid until its content is released or gets a
    // new renderer.
    std::map<std::int32_t, std::unique_ptr<SilentRenderer>> renderers_;
    SilentCloud cloud_;
    SilentArrow arrow_;
};

// Every cell of the main board in play and taken: two equal tools at (3, 3) and (4, 3), timed producers,
// webbed items and chests elsewhere.
MergeTable fullBoard() {
    const ItemsList& catalogue = ItemsList::Instance();
    const std::vector<std::string> ids = {"toy:2",     "toolbox-creator:4", "paint:1",         "furniture:5",
                                          "xp-item:1", "chest-web-toys:0",  "vegetables:2",    "pastry:0",
                                          "toy:3",     "clothes:1",         "toy-gift-chest:1"};
    MergeTable table(7, 9);
    std::size_t next = 0;
    for (MergeCell& cell : table) {
        // The 11 ids repeat over the 63 cells. next is raised here, so below it already counts
        // this cell.
        auto content = std::make_shared<MergeCellContent>(catalogue.getItemBySerializationId(ids[next++ % ids.size()]));
        // Gives producers a stock, so they aren't empty when the game starts.
        if (content->item->producedItems) content->remainingItems = 17;
        // Webs each fifth cell: the first cell has next = 1, so cells 5, 10, 15 and so on are
        // covered.
        if (next % 5 == 0) content->blockingLayers = BlockingLayerType::BlockedVisible;
        cell.content = std::move(content);
    }
    // Set after the loop so that the new contents replace what it put there, along with a web it
    // may have laid on them. The merge needs two equal, free items side by side.
    table.getCell(3, 3)->content = std::make_shared<MergeCellContent>(catalogue.getItem("tool", 1));
    table.getCell(4, 3)->content = std::make_shared<MergeCellContent>(catalogue.getItem("tool", 1));
    table.inventoryCapacity = 5;
    return table;
}

// The game's stores over a preferences database file, as the start-up sets them up.
class FileStores {
public:
    // The process id in the file name keeps runs at the same time apart.
    FileStores() : file_(std::filesystem::temp_directory_path() / fmt::format("bellwick-move-{}.db", ::getpid())) {
        engine::Settings::load({std::filesystem::path(BW_PACKAGED_DATA_DIR) / engine::Settings::kFileName});
        // The database becomes the current store before the two key-value layers above it are set
        // up.
        engine::Preferences::setCurrent(engine::Preferences::openFile(file_));
        KeyValue::setPrefix("bellwick");
        SecuredKeyValue::init(test::kDeviceId);
    }
    ~FileStores() {
        // Lets go of the database before its files are removed.
        engine::Preferences::setCurrent(nullptr);
        // The write-ahead log and shared-memory file lie next to an SQLite database. Removing a
        // file that doesn't exist is no error, so those already gone do no harm.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix);
    }
    SecuredServerStorage storage;

private:
    std::filesystem::path file_;
};

enum class QueueStore { Memory, File };

// The boards' managers over the queue (in memory, or in the stores over a database file), with a saved
// main board.
class BoardBenchScope {
public:
    // files_ is made before queue, which takes a pointer to its storage; with the memory store
    // that pointer is null. The initialisers run in the order of the members' declaration, so
    // moving a member changes this.
    explicit BoardBenchScope(const MergeTable& board, QueueStore store = QueueStore::Memory)
        : files_(store == QueueStore::File ? std::make_unique<FileStores>() : nullptr),
          queue(files_ ? &files_->storage : nullptr),
          holders_(queue) {
        engine::Log::setThreshold(engine::LogLevel::Warning);
        ItemsList::Instance();
        // The lambda holds this scope's address, so the destructor has to clear the source again.
        BoardClock::setSource([this] { return queue.serverTime.backendNow(); });
        // Runs the frame loop on the queue's preparation before the record is published and the
        // player is used below.
        loop_.run(queue.pending.prepareForUse());
        queue.publishFreshRecord();
        // The unlocked clouds go into the player's record ahead of the managers' init calls, so
        // they are already there when the lock manager starts.
        queue.api.currentPlayer()->mergeData->experienceLocks.emplace_back(JSONObject(std::string_view(
            R"({"groupId":"table","unlockedLocks":["cloud2","cloud4","cloud7","cloud10","cloud12","cloud16","cloud20"]})")));
        ExperienceManager::Instance().init();
        ExperienceLockManager::Instance().init();
        MergeTablesManager::Instance().init();
        // The main table's controller is fetched once the tables manager is initialised; the given
        // board then replaces its table.
        main = MergeTablesManager::Instance().getMainTableController();
        main->setNewTable(board, PendingActionMode::SaveLater);
    }
    ~BoardBenchScope() {
        // Subscriptions go first, so the managers' teardown isn't reported to them. The managers
        // follow in the reverse order of their init calls.
        queue.localApi.ManagersContext().unsubscribeAll();
        MergeTablesManager::relogin();
        ExperienceLockManager::relogin();
        ExperienceManager::relogin();
        BoardClock::setSource(nullptr);
    }

    // A started game with its first move made.
    std::unique_ptr<MergeGameRunner> startGame(SilentBoardView& view, MergeUserInput& input) {
        // The view and the input are set before the game starts and are passed by address, so both
        // must live as long as the runner.
        std::unique_ptr<MergeGameRunner> runner = MergeGameRunner::create(main);
        runner->setAnimation(&view);
        runner->setUserInput(&input);
        runner->startGame();
        input.startTrackingTouch();
        runner->performInitialActions();
        return runner;
    }

private:
    // The stores need the engine, which the frame loop makes.
    test::FrameLoop loop_;
    // Comes after the loop and before the queue: the database is closed after the queue that
    // writes to it has gone, and while the engine still exists.
    std::unique_ptr<FileStores> files_;

public:
    test::QueueFixture queue;
    MergeTableControllerPtr main;

private:
    // Built from queue and so declared after it, which also ends it first.
    test::GameHoldersScope holders_;
};

// state.range(0): 0 keeps the queue in memory, 1 in the enciphered store over a database file.
void BM_MergeMoveFromInputToQueuedSave(benchmark::State& state) {
    // The scope outlives the runner's block below, since the queue is still read after the game
    // has ended.
    BoardBenchScope scope(fullBoard(), state.range(0) == 1 ? QueueStore::File : QueueStore::Memory);
    SilentBoardView view;
    MergeUserInput input;
    {
        const std::unique_ptr<MergeGameRunner> runner = scope.startGame(view, input);
        MergeTable& board = runner->currentTable();
        for (auto _ : state) {
            // Positions are in cells, so 3.5 is the middle of cell 3. The drag starts in the
            // middle of (3, 3), moves to 3.9, still within that cell, and ends in the middle of
            // (4, 3), on the equal tool.
            input.onTouchStart({3.5f, 3.5f});
            input.onTouchMove({3.9f, 3.5f}, SpecialDropPoint::None);
            input.onTouchMove({4.5f, 3.5f}, SpecialDropPoint::None);
            input.onTouchEnd({4.5f, 3.5f}, SpecialDropPoint::None);
            // The merge used up both tools. Putting them back is preparation and is kept out of
            // the time.
            state.PauseTiming();
            // The two tools again, each with a renderer, for the next merge.
            board.getCell(3, 3)->content = std::make_shared<MergeCellContent>(ItemsList::Instance().getItem("tool", 1));
            board.getCell(4, 3)->content = std::make_shared<MergeCellContent>(ItemsList::Instance().getItem("tool", 1));
            // Comes after the new contents are set, because the view files a renderer under the id
            // of the cell's current content.
            view.createCellContentRenderer(*board.getCell(3, 3), {3, 3});
            view.createCellContentRenderer(*board.getCell(4, 3), {4, 3});
            state.ResumeTiming();
        }
        // Ends the game while the view and the input it points to still exist.
        runner->destroy();
    }
    // Reports how many actions the queue holds at the end, which shows whether the moves reached
    // it.
    state.counters["queued"] = static_cast<double>(scope.queue.pending.holder()->pending_actions.size());
}
BENCHMARK(BM_MergeMoveFromInputToQueuedSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The frame's timer pass on the full board whose timed producers refill in the background, with two
// running bubbles.
void BM_PerFrameStepWithTimedProducersAndBubbles(benchmark::State& state) {
    MergeTable board = fullBoard();
    BoardBenchScope scope(board);
    SilentBoardView view;
    MergeUserInput input;
    const std::unique_ptr<MergeGameRunner> runner = scope.startGame(view, input);
    // The changes below go to the runner's own table, as that is the one onUpdate works on, and
    // not to the local board.
    MergeTable& running = runner->currentTable();
    const std::int64_t now = scope.queue.serverTime.backendNow();
    std::int32_t timed = 0;
    for (MergeCell& cell : running) {
        // Skips empty cells before asking the rules, then picks the cells that can carry a timer.
        if (!cell.content || !runner->mergeRules().canHaveTimeConstraint(&cell)) continue;
        // Little stock and a respawn time of now leave the refill under way, so these producers
        // have a running timer to check.
        cell.content->remainingItems = 1;
        cell.content->lastItemRespawn = now;
        ++timed;
    }
    // Turns the two tools placed by fullBoard into bubbles. The timers are reset after the layer
    // is set, so the bubbles count from now.
    for (const Point point : {Point(3, 3), Point(4, 3)}) {
        MergeCellContent& bubble = *running.getCell(point)->content;
        bubble.blockingLayers = BlockingLayerType::Bubble;
        MergeMonetizationLogic::resetBubbleTimers(bubble);
    }
    // The fields above were set directly, past the game's own methods, so each cell is refreshed
    // once before the timing starts.
    for (MergeCell& cell : running) runner->mergeMechanics().refreshCellContent(cell);
    for (auto _ : state) runner->onUpdate();
    // Reports how many timed producers and free cells the run had, since the time per step depends
    // on the board's make-up.
    state.counters["timed"] = timed;
    state.counters["free"] = runner->mergeMechanics().gameState().freeCells;
    // Ends the game before the runner, the input, the view and the scope are destroyed, in that
    // order.
    runner->destroy();
}
BENCHMARK(BM_PerFrameStepWithTimedProducersAndBubbles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
