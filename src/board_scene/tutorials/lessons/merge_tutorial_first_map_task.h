/*
 * Declares a board lesson as a MergeLevelTutorial subclass, with the measurements of its overlay
 * and arrow, its step methods, and the button and listener id it has to remember between steps.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "board_scene/tutorials/merge_level_tutorial.h"
#include "core/callbacks/engine_event.h"
#include "platform/engine/ref.h"

namespace bw {

class GGButton;

// The map-task lesson: the top panel's coins button, which leads to the town's tasks.
class MergeTutorial_FirstMapTask : public MergeLevelTutorial {
public:
    static constexpr float kRadiusCells = 2.0f;
    static constexpr float kArrowSize = 250.0f;
    static constexpr float kArrowOffsetY = -230.0f;
    static constexpr float kArrowAngle = -90.0f;

    MergeTutorial_FirstMapTask(MergeGameRunner& scene, TutorialProgress& progress, std::int32_t doneTasksCount);
    void start();
    std::string_view getTutorialText() const;

protected:
    void actionsOnEnd() override;

private:
    void nextStep();
    void step1();
    void moveToStep2();

    std::int32_t doneTasksCount_;
    engine::Ref<GGButton> coinsButton_;
    // Means something only together with coinsButton_: an id can be removed only from the event
    // that issued it.
    EngineEvent<>::ListenerId coinsListener_ = 0;
};

}  // namespace bw
