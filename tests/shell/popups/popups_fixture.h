#pragma once

#include <string>

#include "platform/ui/touch.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "shell/popups/pop_up.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/popups/scenes_fixture.h"

namespace bw::test {

class PlainPopUp : public PopUp {};
class OtherPopUp : public PopUp {};
// Close requests wait until clicks are accepted.
class PatientPopUp : public PopUp {
public:
    bool preventQuickClose() const override { return true; }
};
// Does not open while server time is invalid.
class TimedPopUp : public PopUp {
public:
    bool doNotStartOnInvalidTime() const override { return true; }
};
// A scene whose pop-ups count towards the snapshot counter.
class BakingScene : public RecordingScene {
public:
    bool canBakeAllPopUps() const override { return true; }
};

// Scenes as in ScenesTest, the message designs, and pop-up scenes named after their classes, each laid out
// with the standard frame of `size`.
class PopUpsTest : public ScenesTest {
protected:
    static constexpr int kUnblockFrames = 12;

    PopUpsTest();

    template <std::derived_from<PopUp> T>
    void registerPopUp(const std::string& name, PopUpHolder::Size size = PopUpHolder::Size::MiddleRectangle) {
        engine().scenes().registerScene(
            name, [size](engine::GameObject& root) { buildPopUpFrame(root, *root.addComponent<T>(), size); });
    }

    // Opens the pop-up and steps until the opener's callback has run.
    template <std::derived_from<PopUp> T>
    T* openPopUpNow(GameScene* parent, const std::string& name) {
        T* opened = nullptr;
        bool called = false;
        PopUp::openPopUp<T>(parent, name, [&](T* popUp) {
            opened = popUp;
            called = true;
        });
        stepUntil([&] { return called; });
        return opened;
    }

    // Steps until the frame has finished appearing.
    void waitFullyVisible(PopUp& popUp) {
        stepUntil([&] { return popUp.fullyVisible(); });
    }
    // Steps until `seconds` of game time have passed since the pop-up opened.
    void waitSinceOpen(PopUp& popUp, double seconds) {
        stepUntil([&] { return engine().time().time() - popUp.openTime() >= seconds; });
    }

    // A press and a release at a UI position of the pop-up's screen, one frame each.
    void tap(const PopUp& popUp, float x, float y) {
        const render::Vec2 screen = popUp.gameObject().getComponent<ui::UiRoot>()->worldToScreen({x, y});
        ui::UiSystem::current().injectTouch({ui::kMouseTouchId, screen, ui::TouchPhase::Began});
        step();
        ui::UiSystem::current().injectTouch({ui::kMouseTouchId, screen, ui::TouchPhase::Ended});
        step();
    }
};

}  // namespace bw::test
