#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "shell/popups/pop_up.h"

namespace bw {

class UTweenManager;
class UTweenable;

// The banner of a new story day: its title grows in, and the banner closes itself after 2.5 seconds.
class NewDayPopUp : public PopUp {
public:
    static constexpr const char* kScene = "NewDayPopUp";
    static constexpr float kCloseSeconds = 2.5f;

    // Opens the banner over `parent`; `callback` runs once it is set up.
    static void create(GameScene* parent, CallbackVoid callback);
    static void registerScene(engine::SceneManager& scenes);

    // The title from nothing to full size after 0.1 s over 1.4 s; the close is hosted by the pop-up, so it never
    // reaches a banner already gone.
    void init();

    engine::Ref<UTweenable> titleItem;
    engine::Ref<UTweenManager> tween;
};

}  // namespace bw
