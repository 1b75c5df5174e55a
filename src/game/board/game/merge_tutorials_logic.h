#pragma once

#include "core/subjects/subject.h"
#include "game/board/model/merge_cell.h"
#include "game/board/model/merge_item.h"

namespace bw {

class MergeGameRunner;
class MergeGameState;

// The running game's link to the board tutorials. This base runs no tutorial of its own: the board screen's
// tutorials derive from it and start theirs in tryToStartTutorial.
class MergeTutorialsLogic {
public:
    explicit MergeTutorialsLogic(MergeGameRunner& gameRunner) : gameRunner_(gameRunner) {}
    virtual ~MergeTutorialsLogic() = default;

    bool areTutorialAllowed() const { return areTutorialAllowed_; }
    void setAreTutorialAllowed(bool allowed) { areTutorialAllowed_ = allowed; }

    // Hides the tutorial arrows and may start a due tutorial; when tutorials may start and none does, the
    // preferred production is cleared and, unless the first merge's help shows, the runner's in-game routes
    // may show.
    void onMoveEnd(const MergeGameState& gameState);
    virtual void onItemMerged(const MergeItem& /*item*/) {}
    virtual void onItemProduced(const MergeCell& /*cell*/) {}
    virtual void onPendingContentCollected(const MergeItem& /*item*/) {}
    virtual void onCellSelected() {}

    Subject<>& onMoveEndSubject() { return onMoveEnd_; }
    // Raised with the cell of a collected item.
    Subject<Point>& signalOnItemCollected() { return signalOnItemCollected_; }

    // Whether a tutorial may start now; the base asks only whether tutorials are allowed.
    virtual bool canStartTutorial() const { return areTutorialAllowed_; }
    // Set by the board scene while its task pop-up is open.
    bool isTaskPopUpOpened = false;

protected:
    // True when a tutorial took the screen.
    virtual bool tryToStartTutorial(const MergeGameState& /*gameState*/) { return false; }
    // True when the first merge's help is shown (or planned).
    virtual bool showInitialMergeHelp(const MergeGameState& /*gameState*/) { return false; }

    MergeGameRunner& gameRunner_;

private:
    bool areTutorialAllowed_ = false;
    Subject<> onMoveEnd_;
    Subject<Point> signalOnItemCollected_;
};

}  // namespace bw
