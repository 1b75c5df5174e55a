#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/subjects/subject.h"
#include "core/utils/point.h"
#include "game/board/game/merge_tutorials_logic.h"
#include "game/board/model/merge_item.h"

namespace bw {

class IBoardTutorialWorld;
class TutorialManager;
class TutorialProgress;

// Decides after every move whether a board lesson or hint is due and starts at most one, relays the board's
// events to the running lessons and remembers the last merge for the step-by-step merge lesson.
class BoardTutorialsLogic : public MergeTutorialsLogic {
public:
    // The producer the first producer lesson teaches: group and level from 0.
    static constexpr const char* kLessonProducerGroup = "toolbox-creator";
    static constexpr std::int32_t kLessonProducerLevel = 3;
    static constexpr double kStartDelaySeconds = 0.3;
    static constexpr double kMergeHelpDelaySeconds = 1.0;

    explicit BoardTutorialsLogic(MergeGameRunner& gameRunner);

    Subject<MergeItem>& signalOnItemMerged() { return signalOnItemMerged_; }
    Subject<Point>& signalOnItemProduced() { return signalOnItemProduced_; }

    void onItemMerged(const MergeItem& item) override;
    void onItemProduced(const MergeCell& cell) override;
    void onPendingContentCollected(const MergeItem& item) override;

    bool canStartTutorial() const override;
    // The catalogue's shared item; none after a production.
    const MergeItem* lastMergeItem() const { return lastMergeItem_; }

    // A callback that starts the lesson only while the task pop-up is closed and the board still runs;
    // otherwise it cancels the start and puts the step counter to cancelState.
    CallbackVoid safeStartTutorial(CallbackVoid callback, TutorialProgress& tutorial, std::int32_t cancelState);

    // The step-by-step merge lesson: the progress counter is the index of the item to merge now.
    bool playMergeTutorial(TutorialProgress& status, const std::vector<MergeItemPtr>& tutorialItems);
    bool showMergeHintForItem(const MergeItem& item, std::optional<Point> pointAPreference);

    // The rules, in the order they are tried; each answers true when it started something or holds the chain.
    bool firstGeneratorTutorial();
    bool firstBoardTaskTutorial();
    bool firstMapTaskTutorial();
    bool showSecondTaskGeneratorHint();
    bool showExperienceTutorial();
    bool showDecorationChestHint();
    bool showPendingItemsTutorial(const MergeGameState& gameState);
    bool inventoryTutorial(const MergeGameState& gameState);
    bool showShopButtonTutorial();
    // The piggy bank's hint on a piggy crystal item of level 2 while its event runs, once per player.
    bool showPiggyBankHint();

protected:
    bool tryToStartTutorial(const MergeGameState& gameState) override;
    bool showInitialMergeHelp(const MergeGameState& gameState) override;

private:
    bool canShowInitialMergeHelp() const;
    void showBeforeTask1Hints(const std::string& groupId);
    bool hasEmptyCell() const;
    // Starts it after the start delay, through safeStartTutorial with cancel state 0.
    void startDelayed(TutorialProgress& tutorial, CallbackVoid start);
    void clearHint();

    Subject<MergeItem> signalOnItemMerged_;
    Subject<Point> signalOnItemProduced_;
    const MergeItem* lastMergeItem_ = nullptr;
};

}  // namespace bw
