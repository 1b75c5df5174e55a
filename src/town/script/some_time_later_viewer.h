#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "town/script/task_script_stage.h"

namespace bw {

class UTweenManager;
class UTweenable;

namespace ui {
class Panel;
}

// The full-screen "some time later" overlay: a fading background over a black picture with its text, or over
// the blue night picture alone. Its fades run on its own tween manager.
class SomeTimeLaterViewer : public engine::Component, public ISomeTimeLaterOverlay {
public:
    static constexpr float kShowTime = 0.4f;
    static constexpr float kShowWait = 0.5f;
    static constexpr float kNightAlpha = 0.52f;
    static constexpr float kHideTime = 0.3f;
    static constexpr float kHideWait = 0.1f;

    engine::Ref<UTweenManager> tween;
    engine::Ref<ui::Panel> panel;
    engine::Ref<UTweenable> background;
    engine::Ref<engine::GameObject> blackSprite;
    engine::Ref<engine::GameObject> blueSprite;
    engine::Ref<engine::GameObject> text;

    // Background alpha 0, the pictures and the text hidden; the layout calls it once its parts are set.
    void init();

    void show(CallbackVoid done) override;
    void showNightMode(CallbackVoid done) override;
    void hide(CallbackVoid done) override;

private:
    void fadeBackground(float duration, float alpha, float wait, CallbackVoid done);
};

// The overlay's widgets on the 1080 x 1920 interface, hidden.
SomeTimeLaterViewer& buildSomeTimeLaterViewer(engine::GameObject& parent);

}  // namespace bw
