#pragma once

#include <memory>

#include "board_scene/tutorials/lessons/lesson_block.h"
#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"

namespace bw {

class CandyButton;
class EnergyPopUp;
class Tutorial;

// The free refill lesson inside the energy pop-up opened in tutorial mode: the refill button under a cut-out.
class MergeTutorial_FreeEnergy : public std::enable_shared_from_this<MergeTutorial_FreeEnergy> {
public:
    static constexpr float kRadius = 630.0f;
    static constexpr float kGirlLocalY = 500.0f;

    // Creates the lesson and starts it on the next frame.
    static void startTutorial(EnergyPopUp& popUp, CallbackSuccess callback);

    MergeTutorial_FreeEnergy(EnergyPopUp& popUp, CallbackSuccess callback);
    void start();
    // Hides the overlay, lets the input go and calls back, once.
    void onEnd();

    Tutorial* overlay() const { return tutorial_.get(); }
    bool holding() const { return blockGUI_.holding(); }

private:
    CallbackSuccess finalCallback_;
    engine::Ref<EnergyPopUp> energyPopUp_;
    engine::Ref<Tutorial> tutorial_;
    LessonBlock blockGUI_;
    engine::Ref<CandyButton> button_;
};

}  // namespace bw
