#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "board_scene/scene/merge_info_actions.h"
#include "board_scene/scene/merge_move.h"
#include "board_scene/tutorials/lessons/lesson_block.h"
#include "board_scene/tutorials/level_tutorial.h"
#include "core/subjects/manual_subject_context.h"
#include "game/board/game/merge_hint_builder.h"
#include "game/board/model/merge_item.h"
#include "platform/engine/ref.h"
#include "shell/popups/block_gui.h"

namespace bw {

class BoardTutorialsLogic;
class GGButton;
class MergeGameRunner;
class MergeInfoPanelView;
class MergeInputHandler;
class MergeLevelScene;
class TutorialProgress;

// The step state of one run of a board lesson; never saved.
struct TutorialStatus {
    std::int32_t activeStep = 1;
    bool finished = false;
    std::int32_t getStep() const { return activeStep; }
    void moveToStep(std::int32_t step) { activeStep = step; }
    void fullTutorialPassed() { finished = true; }
    void fullTutorialSkipped() { finished = true; }
};

// The base of every board lesson: the session it runs in, its progress and steps, the one overlay shown at a
// time, the board cells that may react, the blocked clouds and the end sequence, which runs once. A lesson is
// shared by the handlers it registered; make it with std::make_shared.
class MergeLevelTutorial : public std::enable_shared_from_this<MergeLevelTutorial> {
public:
    // The guide stands this many rows below a cell step's cell; the hand's size.
    static constexpr std::int32_t kGirlRows = 4;
    static constexpr float kHandSize = 200.0f;

    MergeLevelTutorial(MergeGameRunner& gameRunner, TutorialProgress& tutorialProgress);
    virtual ~MergeLevelTutorial();
    MergeLevelTutorial(const MergeLevelTutorial&) = delete;
    MergeLevelTutorial& operator=(const MergeLevelTutorial&) = delete;

    void passed();
    void skip();
    void onEnd();
    // Stops the lesson without its end sequence: the overlay, the input list, the clouds and the hold go and
    // its handlers are dropped; the progress stays as it is.
    void leave();
    bool ended() const { return ended_; }

    // Hides the shown overlay, then shows the given one (none: nothing).
    void addOverlay(Tutorial* overlay);
    void hideOverlay();
    // The overlay, with only the move's cells reacting on the board; no move lifts the restriction.
    void showMoveOverlay(Tutorial* overlay, const std::optional<MergeMove>& move);
    Tutorial* activeOverlay() const { return activeOverlay_.get(); }
    Tutorial& createCircleOverlay(std::string_view text, const LevelTutorial::CircleConfig& circle,
                                  const TutorialConfig& config);
    // The circle overlay of a step: the translated text, the cut-out of `radius` around `centre` in the board
    // scene's local space; none without a board scene.
    Tutorial* circleOverlay(std::string_view textKey, Vector2 centre, float radius, const TutorialConfig& config);
    // The centre of a widget in the board scene's local space.
    Vector2 sceneCentreOf(const engine::GameObject& object) const;

    // The cell's centre in the board scene's local space.
    Vector2 calculateArrowPosition(Point point) const;
    engine::Vector3 getWorldPositionOfPoint(Point point) const;
    static std::optional<HintPair> getHintForItem(MergeGameRunner& gameRunner, const MergeItem& item);

    void blockClouds();
    void unblockClouds();
    bool cloudsBlocked() const { return cloudBlocker_ != nullptr; }
    // The chest and speed-up lessons end when the info panel leaves their layouts.
    void onSpeedUpLayoutChanged(MergeInfoActions::ActionsLayout newLayout);

    MergeInputHandler& inputHandler() const;
    float cellSize() const;
    // While the board session the lesson runs in is alive and playing.
    bool sessionRunning() const;
    // The board scene showing the session, its info panel and its tutorials logic; none once gone.
    MergeLevelScene* boardScene() const;
    MergeInfoPanelView* infoPanel() const;
    BoardTutorialsLogic* lessonsLogic() const;
    // The board takes no cell input; lifted by the end sequence.
    void allowNoCells();
    // The world y of the cell `dy` rows below `cell`, where a cell step puts the guide.
    float girlYBelow(Point cell, std::int32_t dy) const;
    TutorialProgress& tutorialProgress() const { return tutorialProgress_; }
    TutorialStatus tutorialStatus;

protected:
    // How much of the board scene a lesson's hold lets through.
    enum class BoardHold { BoardTouches, Nothing };

    // The board holds a pair of the item to merge.
    static bool hasMergeHint(MergeGameRunner& runner, const MergeItemPtr& item);

    // Marks the progress started, holds the board scene and turns the info panel's buttons off.
    void startHoldingBoard(BoardHold hold);
    // Lets the hold go and turns the info panel's buttons on again.
    void releaseBoard();
    // A lesson on the info panel's buttons: the progress started, the board scene and the panel held, the next
    // speed-up free, and a layout away from the lesson's ending it.
    void startHoldingPanel(MergeInfoPanelView* panel);
    // Lets the hold go, marks the progress finished and takes the free speed-up back.
    void releasePanel(MergeInfoPanelView* panel);

    // Where the guide of a merge step stands: below the pair's first cell, or below the pair's middle column and
    // lower row.
    enum class MergeGirl { BelowFirst, BelowPair };
    // The merge step, the overlay hidden first: the overlay around a pair of the item, the hand on its merge,
    // only the pair reacting; the overlay's presses skip the lesson. Without a merge hand the lesson ends as
    // passed. False when the board holds no pair.
    bool showMergeStep(const MergeItemPtr& item, std::string_view textKey, float radiusCells, MergeGirl girl);
    // The arrow of an overlay on a button: off the button's centre by `offset`, at `angle`, `size` long; moved
    // nearer along its direction when its fingertip would stop short of the button.
    struct ButtonArrow {
        Vector2 offset;
        float angle = 0.0f;
        float size = kHandSize;
    };
    // Lets the button through the hold and shows the circle overlay around it with the arrow as the lesson's
    // overlay; none without a board scene.
    Tutorial* showButtonOverlay(GGButton& button, std::string_view textKey, float radius, ButtonArrow arrow,
                                TutorialHintPosition position = TutorialHintPosition::Center,
                                TutorialTextBlockDesign design = TutorialTextBlockDesign::NoContinueButtonRight);
    // The hand on the item's merge; none ends the lesson as passed.
    void showMergeHand(const MergeItemPtr& item);
    // The tap step: the hand on the cell, only the cell reacting, the board's own hint cleared and the progress
    // moved on; the overlay's presses skip the lesson.
    void showTapStep(Point cell, std::string_view textKey, float radiusCells, TutorialTextBlockDesign design);

    // Hides the overlay and runs the handler of the current step (from 1); past the last the lesson ends as
    // passed.
    template <class T>
    void runStep(std::initializer_list<void (T::*)()> steps) {
        hideOverlay();
        if (ended()) return;
        const auto step = static_cast<std::size_t>(tutorialStatus.getStep());
        if (step >= 1 && step <= steps.size()) {
            (static_cast<T&>(*this).*(steps.begin()[step - 1]))();
            return;
        }
        passed();
    }

    // The lesson releases what it took and marks its progress finished.
    virtual void actionsOnEnd() {}
    virtual void onEndAdditionalAction() {}

    // The overlay's continue and skip presses run the handler on this lesson.
    template <class T>
    void onOverlayPress(Tutorial& overlay, void (T::*handler)()) {
        const std::shared_ptr<T> lesson = self<T>();
        overlay.signalContinueTutorialClick.addListener([lesson, handler] { ((*lesson).*handler)(); });
        overlay.signalSkipTutorialClick.addListener([lesson, handler] { ((*lesson).*handler)(); });
    }
    // The lesson as its derived type, for the handlers that keep it alive.
    template <class T>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    MergeGameRunner& gameRunner_;
    TutorialProgress& tutorialProgress_;
    ManualSubjectContext context_;
    LessonBlock blockGUI_;

private:
    std::weak_ptr<const bool> sessionAlive_;
    engine::Ref<Tutorial> activeOverlay_;
    bool ended_ = false;
    std::unique_ptr<BlockGUI> cloudBlocker_;
};

// A lesson that starts on a pair of its item to merge, `Lesson::mergeItem()`.
template <class Lesson>
class MergePairLesson : public MergeLevelTutorial {
public:
    MergePairLesson(MergeGameRunner& gameRunner, TutorialProgress& tutorialProgress)
        : MergeLevelTutorial(gameRunner, tutorialProgress) {}

    static bool canStartTutorial(MergeGameRunner& manager) { return hasMergeHint(manager, Lesson::mergeItem()); }
    // Creates the lesson and runs its start.
    static std::shared_ptr<Lesson> startTutorial(MergeGameRunner& scene, TutorialProgress& progress) {
        auto lesson = std::make_shared<Lesson>(scene, progress);
        lesson->start();
        return lesson;
    }
};

}  // namespace bw
