#pragma once

#include "core/callbacks/callback_types.h"
#include "events/holiday/holiday_event_info.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

// Where the holiday currency comes from: boards pay it; its play button plays, and so does its close.
class HolidayDecorCurrencyPopUp : public PopUp {
public:
    static constexpr const char* kScene = "HolidayDecorCurrencyPopUp";
    static constexpr bool isLevelPopUpAfterClose = true;

    engine::Ref<CandyButton> playButton;
    engine::Ref<StateLayout> stateLayout;

    // On the town while a holiday is on: the pop-up, whose continuation opens the active task's board.
    static void showHolidayDecorCurrencyPopUp();
    static void showPopUp(GameScene* scene, HolidayType type, CallbackVoid callback);
    static void createPopUp(GameScene* parent, HolidayType type, Callback<HolidayDecorCurrencyPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(HolidayType type);
    // Runs the stored continuation once.
    void callBack();

private:
    CallbackVoid callback_;
};

}  // namespace bw
