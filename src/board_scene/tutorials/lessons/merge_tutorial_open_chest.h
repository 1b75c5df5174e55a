#pragma once

#include "board_scene/tutorials/merge_level_tutorial.h"
#include "core/callbacks/engine_event.h"
#include "platform/engine/ref.h"

namespace bw {

class GGButton;

// The chest lesson: the info panel's open button, then its speed-up button, the first speed-up free.
class MergeTutorial_OpenChest : public MergeLevelTutorial {
public:
    static constexpr float kRadiusCells = 1.3f;
    static constexpr float kArrowOffsetY = 150.0f;
    static constexpr float kArrowAngle = 90.0f;

    MergeTutorial_OpenChest(MergeGameRunner& scene, MergeInfoPanelView& infoPanel, TutorialProgress& progress);
    void start();

protected:
    void actionsOnEnd() override;

private:
    void nextStep();
    void step1();
    void step2();
    // Points at the panel's button; without it the lesson ends.
    void showButtonStep(GGButton* button, std::string_view textKey);
    void addNextStepListener(GGButton* button);

    engine::Ref<MergeInfoPanelView> infoPanel_;
    std::vector<std::pair<engine::Ref<GGButton>, EngineEvent<>::ListenerId>> listeners_;
};

}  // namespace bw
