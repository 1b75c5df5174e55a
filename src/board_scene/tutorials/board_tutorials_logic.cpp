/*
 * Chooses which board lesson or hint comes next by trying a fixed chain of rules, where the first
 * to answer true ends the search. The rules weigh the lesson's record in the TutorialManager, the
 * state of the board and the installed tutorial world, then start a lesson or show a hint through
 * the animations. On the way they may also close a record whose moment has passed. The rules that
 * read the world count on canStartTutorial having found one installed.
 */
#include "board_scene/tutorials/board_tutorials_logic.h"

#include <algorithm>

#include "board_scene/tutorials/board_lessons.h"
#include "board_scene/tutorials/board_tutorial_world.h"
#include "board_scene/tutorials/lessons/tutorial_collect_piggy_crystals.h"
#include "board_scene/tutorials/tutorial_analytics.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/model/merge_rules.h"
#include "game/board/tables/i_merge_inventory_controller.h"

namespace bw {

namespace {

TutorialManager& manager() {
    return TutorialManager::Instance();
}

// Where the lesson's producer is: active on the board, somewhere it cannot be tapped (webbed, in the
// inventory or waiting), or nowhere.
enum class ProducerPlace { Active, Elsewhere, Nowhere };

bool isLessonProducer(const MergeCellContentPtr& content) {
    return content && content->item && content->item->groupId == BoardTutorialsLogic::kLessonProducerGroup &&
           content->item->level == BoardTutorialsLogic::kLessonProducerLevel;
}

// An unblocked producer decides at once, wherever it lies in the table: with a webbed one in an
// early cell and a free one in a later cell the answer is still Active.
ProducerPlace lessonProducerPlace(const MergeTable& table) {
    ProducerPlace place = ProducerPlace::Nowhere;
    for (const MergeCell& cell : table) {
        if (!isLessonProducer(cell.content)) continue;
        if (cell.content->blockingLayers == BlockingLayerType::None) return ProducerPlace::Active;
        place = ProducerPlace::Elsewhere;
    }
    const auto stored = [](const std::vector<MergeCellContentPtr>& contents) {
        return std::any_of(contents.begin(), contents.end(), isLessonProducer);
    };
    // Reached only when no active producer is on the board, so this can't hide one. A stored
    // producer turns Nowhere into Elsewhere, which keeps firstGeneratorTutorial from closing its
    // record.
    if (stored(table.inventory) || stored(table.pendingContent)) place = ProducerPlace::Elsewhere;
    return place;
}

// Null without an installed catalogue, so callers must be able to pass on or test a null item.
MergeItemPtr catalogueItem(std::string_view groupId, std::int32_t level) {
    return MergeItemsCatalogue::isInstalled() ? MergeItemsCatalogue::current().getItem(groupId, level) : nullptr;
}

}  // namespace

BoardTutorialsLogic::BoardTutorialsLogic(MergeGameRunner& gameRunner) : MergeTutorialsLogic(gameRunner) {}

void BoardTutorialsLogic::onItemMerged(const MergeItem& item) {
    // Set before the signal, so a listener that asks lastMergeItem() already gets this item. Only
    // the address is kept: the item has to live until the next merge or production replaces it.
    lastMergeItem_ = &item;
    signalOnItemMerged_.emit(item);
}

void BoardTutorialsLogic::onItemProduced(const MergeCell& cell) {
    // Forgets the last merge, so playMergeTutorial can't count an older merge as the step done by
    // this move.
    lastMergeItem_ = nullptr;
    signalOnItemProduced_.emit(cell.coordinates());
}

void BoardTutorialsLogic::onPendingContentCollected(const MergeItem& /*item*/) {
    if (areTutorialAllowed()) manager().fullPocket.progressId = 1;
}

bool BoardTutorialsLogic::canStartTutorial() const {
    return areTutorialAllowed() && !isTaskPopUpOpened && !manager().isTutorialActive() &&
           gameRunner_.features().mainTutorials && BoardTutorialWorld::current();
}

CallbackVoid BoardTutorialsLogic::safeStartTutorial(CallbackVoid callback, TutorialProgress& tutorial,
                                                    std::int32_t cancelState) {
    // The callback runs later, when the board or the login may have changed. It holds the manager
    // it was made with, because the tutorial reference points to one of that manager's records.
    return [this, alive = gameRunner_.aliveToken(), callback = std::move(callback), &tutorial, cancelState,
            manager = TutorialManager::sharedInstance()] {
        // A re-login replaced the manager: the old records count no more.
        if (!manager->isInstanceActive()) return;
        // The token is tested first: gameRunner_ may be used only while the runner is alive, and
        // the short circuit keeps that order.
        if (!alive.expired() && gameRunner_.isRunning() && !isTaskPopUpOpened) {
            callback();
            return;
        }
        tutorial.cancelStart();
        // Rules such as firstBoardTaskTutorial set the counter to 1 before the delay and start
        // only from 0. Putting it back to 0 lets them offer the lesson again.
        tutorial.progressId = cancelState;
    };
}

void BoardTutorialsLogic::startDelayed(TutorialProgress& tutorial, CallbackVoid start) {
    BoardTutorialWorld::current()->after(gameRunner_, kStartDelaySeconds,
                                         safeStartTutorial(std::move(start), tutorial, 0));
}

void BoardTutorialsLogic::clearHint() {
    gameRunner_.mergeMechanics().gameState().setHint(std::nullopt);
}

// The search from the origin serves only as a yes-or-no test; which cell it finds doesn't matter
// here.
bool BoardTutorialsLogic::hasEmptyCell() const {
    return gameRunner_.mergeMechanics().findNearestFreeCell(Vector2(0.0f, 0.0f)) != nullptr;
}

bool BoardTutorialsLogic::tryToStartTutorial(const MergeGameState& gameState) {
    // The order is the priority, and a true answer stops the rules after it even when nothing was
    // started. A rule that answers false may still have marked its record as finished, so moving
    // one changes more than which hint wins.
    return firstGeneratorTutorial() || firstBoardTaskTutorial() || firstMapTaskTutorial() ||
           showSecondTaskGeneratorHint() || showExperienceTutorial() || showDecorationChestHint() ||
           showPendingItemsTutorial(gameState) || inventoryTutorial(gameState) || showShopButtonTutorial() ||
           showPiggyBankHint();
}

bool BoardTutorialsLogic::showPiggyBankHint() {
    if (manager().isTutorialActive()) return false;
    const std::function<bool()>& piggyRuns = BoardLessons::current().isPiggyEventActive;
    if (!piggyRuns || !piggyRuns()) return false;
    TutorialProgress& record = manager().piggyBankCollectCrystals;
    if (record.isFinished()) return false;
    const MergeTable& table = gameRunner_.currentTable();
    // Takes the first matching cell in table order. Without one the answer is false and the record
    // stays as it was, so the hint can still come while the event runs.
    const auto piggy = std::find_if(table.begin(), table.end(), [](const MergeCell& cell) {
        return cell.content && cell.content->item && Tutorial_CollectPiggyCrystals::isPiggyItem(*cell.content->item);
    });
    if (piggy == table.end()) return false;
    std::make_shared<Tutorial_CollectPiggyCrystals>(gameRunner_, record, piggy->coordinates())->start();
    return true;
}

bool BoardTutorialsLogic::firstGeneratorTutorial() {
    TutorialProgress& record = manager().generatorsUsage;
    const BoardLessons::Start& lesson = BoardLessons::current().generatorUsage;
    // A counter other than 0 means the lesson is already under way, so it isn't started a second
    // time.
    if (!lesson || !record.canStart() || record.progressId != 0) return false;
    switch (lessonProducerPlace(gameRunner_.currentTable())) {
        case ProducerPlace::Nowhere:
            // The merge lesson makes the producer; once it is done and the producer is gone, nothing is left to
            // teach and the lesson would wait for ever.
            if (manager().howToMerge.isFinished()) record.markAsFinished();
            return false;
        case ProducerPlace::Elsewhere:
            return false;
        case ProducerPlace::Active:
            break;
    }
    // Both come back by themselves: the chain waits for them.
    if (!hasEmptyCell() || BoardTutorialWorld::current()->energy() < 1) return true;
    lesson(gameRunner_, record);
    return true;
}

// Covers the first two board tasks. A ready task starts its lesson after the delay; until then the
// player gets hints towards the items the task needs, and the true answer holds back all later
// rules. Once the second record is finished the whole rule is out of use.
bool BoardTutorialsLogic::firstBoardTaskTutorial() {
    TutorialManager& tutorials = manager();
    if (tutorials.secondBoardTask.isFinished()) return false;
    const IBoardTutorialWorld& world = *BoardTutorialWorld::current();
    const bool firstActive = world.isBoardTaskActive(0, 0);
    const bool secondActive = world.isBoardTaskActive(0, 1);
    TutorialProgress* candidate = nullptr;
    bool firstTask = false;
    if (tutorials.firstBoardTask.canStart()) {
        // A first task that is no longer active needs no lesson. Its record is closed and no
        // candidate is set, so the second task is looked at in this same call.
        if (!firstActive) {
            tutorials.firstBoardTask.markAsFinished();
        } else {
            candidate = &tutorials.firstBoardTask;
            firstTask = true;
        }
    }
    if (!candidate && tutorials.secondBoardTask.canStart()) {
        // With the first map task's lesson finished, the second board task's lesson comes too late
        // and is closed unseen.
        if (tutorials.firstMapTask.isFinished())
            tutorials.secondBoardTask.markAsFinished();
        else
            candidate = &tutorials.secondBoardTask;
    }
    const auto& lesson = BoardLessons::current().boardTask;
    if (candidate && lesson && candidate->progressId == 0 && world.hasBoardTaskReadyToFinish()) {
        // Moved on before the delay starts: another move within those 0.3 seconds would otherwise
        // find 0 and schedule the lesson twice.
        candidate->progressId = 1;
        clearHint();
        TutorialProgress& record = *candidate;
        // The lambda copies the lesson function and the flag, so it doesn't depend on this call's
        // locals; the record is held by reference and belongs to the manager.
        startDelayed(record, [this, &record, firstTask, lesson] { lesson(gameRunner_, record, firstTask); });
        return true;
    }
    // Holds the chain even if showBeforeTask1Hints finds nothing to show, so no later lesson gets
    // ahead of the first task.
    if (firstActive && !tutorials.firstBoardTask.isFinished()) {
        showBeforeTask1Hints("tool");
        return true;
    }
    if (secondActive && !tutorials.secondBoardTask.isFinished()) {
        showBeforeTask1Hints("paint");
        return true;
    }
    return false;
}

void BoardTutorialsLogic::showBeforeTask1Hints(const std::string& groupId) {
    // Asks the mechanics to prefer the wanted item in production. A merge that is already possible
    // is shown first; a tap on the producer is the second choice, and only when the tap can work:
    // producer active, a free cell and at least 1 energy.
    gameRunner_.mergeMechanics().setPreferredGeneratedItem(catalogueItem(groupId, 0));
    const MergeGameState& state = gameRunner_.mergeMechanics().gameState();
    if (state.hintA && state.hintB) {
        gameRunner_.animationsLogic().showTutorialMerge(*state.hintA, *state.hintB);
    } else if (state.generatorPoint && lessonProducerPlace(gameRunner_.currentTable()) == ProducerPlace::Active &&
               hasEmptyCell() && BoardTutorialWorld::current()->energy() >= 1) {
        gameRunner_.animationsLogic().showTutorialClick(*state.generatorPoint);
    }
}

// Matches three lessons to the count of done map tasks: 0 for the first, 1 for the second, 2 for
// the third. Lessons whose count has passed are closed on the way. With 2 done and all three still
// open, the first two are marked as finished and the third becomes the candidate.
bool BoardTutorialsLogic::firstMapTaskTutorial() {
    TutorialManager& tutorials = manager();
    const IBoardTutorialWorld& world = *BoardTutorialWorld::current();
    const std::int32_t done = world.doneMapTasks();
    TutorialProgress* candidate = nullptr;
    if (tutorials.firstMapTask.canStart()) {
        if (done > 0)
            tutorials.firstMapTask.markAsFinished();
        else
            candidate = &tutorials.firstMapTask;
    }
    if (!candidate && tutorials.secondTask.canStart()) {
        if (done > 1)
            tutorials.secondTask.markAsFinished();
        else if (done == 1)
            candidate = &tutorials.secondTask;
    }
    // The third lesson is tried only without an earlier candidate; below 2 done tasks it stays
    // open for later, above 2 it is closed.
    if (!candidate) {
        if (!tutorials.thirdTask.canStart()) return false;
        if (done > 2) {
            tutorials.thirdTask.markAsFinished();
            return false;
        }
        if (done != 2) return false;
        candidate = &tutorials.thirdTask;
    }
    const auto& lesson = BoardLessons::current().mapTask;
    if (!lesson || candidate->progressId != 0 || world.mapTasksReadyToFinish() < 1) return false;
    // As with the board tasks, the counter leaves 0 before the delay so that the next move can't
    // schedule it again.
    candidate->progressId = 1;
    clearHint();
    TutorialProgress& record = *candidate;
    // The count is the one read when the lesson was chosen, so the lesson gets the number that
    // selected it even if the world's count changes during the delay.
    startDelayed(record, [this, &record, done, lesson] { lesson(gameRunner_, record, done); });
    return true;
}

bool BoardTutorialsLogic::showSecondTaskGeneratorHint() {
    TutorialProgress& record = manager().secondGeneratorUsage;
    const BoardLessons::Start& lesson = BoardLessons::current().secondGeneratorUsage;
    // Due at exactly one done map task. At 0 or from 2 on the rule answers false and leaves the
    // record open.
    if (!lesson || !record.canStart() || BoardTutorialWorld::current()->doneMapTasks() != 1) return false;
    lesson(gameRunner_, record);
    return true;
}

bool BoardTutorialsLogic::showExperienceTutorial() {
    TutorialProgress& record = manager().mergeExperience;
    if (!record.canStart()) return false;
    // From level 2 on there is nothing left to introduce, so the record is closed, even if no
    // experience lesson is installed.
    if (BoardTutorialWorld::current()->playerLevel() >= 2) {
        record.markAsFinished();
        return false;
    }
    const BoardLessons& lessons = BoardLessons::current();
    // Needs both the lesson and its start test: an empty test counts as a no, since calling an
    // empty std::function would throw.
    if (!lessons.experience || !lessons.canStartExperience || !lessons.canStartExperience(gameRunner_)) return false;
    const BoardLessons::Start lesson = lessons.experience;
    startDelayed(record, [this, &record, lesson] { lesson(gameRunner_, record); });
    return true;
}

bool BoardTutorialsLogic::showDecorationChestHint() {
    TutorialProgress& record = manager().decorationChest;
    if (!record.canStart()) return false;
    const IBoardTutorialWorld& world = *BoardTutorialWorld::current();
    if (world.doneMainBoardTasks() >= 6) record.markAsFinished();
    const MergeTable& table = gameRunner_.currentTable();
    const auto chest = std::find_if(table.begin(), table.end(), [](const MergeCell& cell) {
        return cell.content && cell.content->item && cell.content->item->groupId == "pastry-gift-chest" &&
               cell.content->item->level == 0;
    });
    if (chest == table.end() || !hasEmptyCell()) return false;
    // The content can be dereferenced here: the search matched only cells with content, and the
    // end iterator was ruled out above.
    if (!MergeRules::isLockedChestOpened(*chest->content) || world.hasBoardTaskReadyToFinish()) return false;
    gameRunner_.animationsLogic().showTutorialClick(chest->coordinates());
    return true;
}

bool BoardTutorialsLogic::showPendingItemsTutorial(const MergeGameState& gameState) {
    TutorialProgress& record = manager().pendingItems;
    if (manager().isTutorialActive() || !record.canStart()) return false;
    // Four done map tasks close the record. Below that the hint returns whenever content is
    // waiting and a cell is free, because showing it leaves the record unchanged.
    if (BoardTutorialWorld::current()->doneMapTasks() >= 4) {
        record.markAsFinished();
        return false;
    }
    if (!gameState.hasPendingContent || !gameRunner_.mergeMechanics().findNearestFreeCell(Vector2(0, 0))) return false;
    gameRunner_.animationsLogic().showTutorialPendingContent();
    return true;
}

// Teaches storing an item at the moment it helps: the board is full, no merge is on offer and at
// least 3 map tasks are done. The lesson starts without a delay, so the board scene has to be the
// active one already.
bool BoardTutorialsLogic::inventoryTutorial(const MergeGameState& gameState) {
    TutorialProgress& record = manager().inventory;
    if (gameState.hintA || gameState.hintB || record.progressId != 0 || !record.canStart()) return false;
    const IBoardTutorialWorld& world = *BoardTutorialWorld::current();
    if (record.isFinished() || hasEmptyCell() || world.doneMapTasks() < 3) return false;
    // A full inventory would refuse the lesson's drop and hold the player at its one reacting cell.
    if (!gameRunner_.mergeMechanics().inventoryController().canPutToInventory()) return false;
    const BoardLessons::Start& lesson = BoardLessons::current().inventory;
    if (!lesson || !world.isBoardSceneActive(gameRunner_)) return false;
    // Set before the call, so the rule is already closed to a second start while the lesson runs.
    record.progressId = 1;
    lesson(gameRunner_, record);
    return true;
}

bool BoardTutorialsLogic::showShopButtonTutorial() {
    TutorialProgress& record = manager().shop;
    const std::int32_t level = BoardTutorialWorld::current()->playerLevel();
    // The window is level 4 to 10 with at least 3 launches on the device. Level 4 with 3 launches
    // starts the lesson; level 11 with 3 launches closes the record; level 11 with 2 launches
    // returns here and leaves it open.
    if (!record.canStart() || record.progressId != 0 || level <= 3 ||
        TutorialAnalytics::current().launchesOnTheDevice() <= 2)
        return false;
    if (level >= 11) {
        record.markAsFinished();
        return false;
    }
    const BoardLessons::Start& lesson = BoardLessons::current().shop;
    if (!lesson) return false;
    lesson(gameRunner_, record);
    return true;
}

// Also guards the dereference in showInitialMergeHelp: without a count of merged items it answers
// false, and the short circuit there never reads the value.
bool BoardTutorialsLogic::canShowInitialMergeHelp() const {
    return !manager().isTutorialActive() && TutorialAnalytics::current().mergedItems() &&
           !BoardTutorialWorld::current()->hasBoardTaskReadyToFinish();
}

bool BoardTutorialsLogic::showInitialMergeHelp(const MergeGameState& gameState) {
    // The help ends with the fifteenth merged item or the second done map task; 14 items and 1
    // task still get it.
    if (!canShowInitialMergeHelp() || *TutorialAnalytics::current().mergedItems() > 14 ||
        BoardTutorialWorld::current()->doneMapTasks() > 1)
        return false;
    IBoardTutorialWorld& world = *BoardTutorialWorld::current();
    if (gameState.hintA && gameState.hintB) {
        const Point a = *gameState.hintA;
        const Point b = *gameState.hintB;
        // The points are copied because the hint may change during the second of waiting. The
        // callback compares them with the hint of that time, so a player who has moved on sees no
        // outdated merge. The answer is true at once, whether or not the hint is shown later.
        world.after(gameRunner_, kMergeHelpDelaySeconds, [this, a, b] {
            const MergeGameState& now = gameRunner_.mergeMechanics().gameState();
            if (canShowInitialMergeHelp() && now.hintA == a && now.hintB == b)
                gameRunner_.animationsLogic().showTutorialMerge(a, b);
        });
        return true;
    }
    // Used only when there is no pair to merge; the same wait and recheck apply to the producer's
    // cell.
    if (gameState.generatorPoint) {
        const Point producer = *gameState.generatorPoint;
        world.after(gameRunner_, kMergeHelpDelaySeconds, [this, producer] {
            if (canShowInitialMergeHelp() && gameRunner_.mergeMechanics().gameState().generatorPoint == producer)
                gameRunner_.animationsLogic().showTutorialClick(producer);
        });
        return true;
    }
    return false;
}

// Looks for a pair of this one item and makes it the board's current hint. Without a hint builder
// or a pair it answers false and leaves the existing hint alone.
bool BoardTutorialsLogic::showMergeHintForItem(const MergeItem& item, std::optional<Point> pointAPreference) {
    MergeGameState& state = gameRunner_.mergeMechanics().gameState();
    if (!state.hintBuilder) return false;
    const std::optional<HintPair> hint = state.hintBuilder->getHint(pointAPreference, std::nullopt, item.serializeId());
    if (!hint) return false;
    state.setHint(hint);
    gameRunner_.animationsLogic().showTutorialMerge(state.hintA.value(), state.hintB.value());
    return true;
}

// The list is a merge ladder whose last entry is the goal. With items A, B, C and counter 0 the
// hint asks for two A. A merge that gives B moves the counter to 1 and the hint to B; one that
// gives C moves it to 2, and 2 + 1 >= 3 finishes the lesson. A call moves at most one step, and a
// list with fewer than two items is finished at once.
bool BoardTutorialsLogic::playMergeTutorial(TutorialProgress& status, const std::vector<MergeItemPtr>& tutorialItems) {
    const auto length = static_cast<std::int32_t>(tutorialItems.size());
    std::int32_t p = status.progressId;
    // The result is compared by value with the next entry, so merges of other items leave the step
    // where it is and its hint is shown again.
    if (p + 1 < length && lastMergeItem_ && tutorialItems[static_cast<std::size_t>(p + 1)] &&
        *lastMergeItem_ == *tutorialItems[static_cast<std::size_t>(p + 1)]) {
        status.progressId = ++p;
    }
    if (p + 1 >= length) {
        status.markAsFinished();
        return false;
    }
    const MergeItemPtr& item = tutorialItems[static_cast<std::size_t>(p)];
    return item && showMergeHintForItem(*item, std::nullopt);
}

}  // namespace bw
