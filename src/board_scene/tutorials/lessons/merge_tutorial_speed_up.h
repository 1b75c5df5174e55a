#pragma once

#include "board_scene/tutorials/merge_level_tutorial.h"
#include "core/callbacks/engine_event.h"
#include "platform/engine/ref.h"

namespace bw {

class GGButton;

// The speed-up lesson: the empty producer, then the info panel's speed-up button, the speed-up free.
class MergeTutorial_SpeedUp : public MergeLevelTutorial {
public:
    static constexpr float kRadiusCells = 1.5f;
    static constexpr std::int32_t kGirlRows = 3;
    static constexpr float kArrowOffsetY = -150.0f;
    static constexpr float kArrowAngle = 270.0f;

    MergeTutorial_SpeedUp(MergeGameRunner& scene, MergeInfoPanelView& infoPanel, TutorialProgress& progress);
    void start();

protected:
    void actionsOnEnd() override;

private:
    void nextStep();
    void step1();
    void step2();

    engine::Ref<MergeInfoPanelView> infoPanel_;
    engine::Ref<GGButton> speedUpButton_;
    EngineEvent<>::ListenerId speedUpListener_ = 0;
};

}  // namespace bw
