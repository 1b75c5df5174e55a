#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "board/game/merge_hint_builder.h"
#include "board_screen/scene/merge_info_actions.h"
#include "board_screen/scene/merge_move.h"
#include "board_screen/tutorials/level_tutorial.h"
#include "core/subjects/manual_subject_context.h"
#include "platform/engine/ref.h"
#include "shell/popups/block_gui.h"

namespace bw {

class BoardTutorialsLogic;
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
    MergeLevelTutorial(MergeGameRunner& gameRunner, TutorialProgress& tutorialProgress);
    virtual ~MergeLevelTutorial();
    MergeLevelTutorial(const MergeLevelTutorial&) = delete;
    MergeLevelTutorial& operator=(const MergeLevelTutorial&) = delete;

    void passed();
    void skip();
    void onEnd();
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

private:
    std::weak_ptr<const bool> sessionAlive_;
    engine::Ref<Tutorial> activeOverlay_;
    bool ended_ = false;
    std::unique_ptr<BlockGUI> cloudBlocker_;
};

}  // namespace bw
