/*
 * Builds a full-screen overlay and fades it in and out. Only the background's alpha is tweened;
 * the pictures and the text below it are switched on before a fade in and off after a fade out.
 * The three public operations share one fade routine, which reports the end through a callback.
 */
#include "town/script/some_time_later_viewer.h"

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.get()) target->setActive(active);
}

}  // namespace

void SomeTimeLaterViewer::init() {
    if (UTweenable* node = background.get()) node->setAlphaWidget(0.0f);
    setActive(blackSprite, false);
    setActive(blueSprite, false);
    setActive(text, false);
}

void SomeTimeLaterViewer::show(CallbackVoid done) {
    gameObject().setActive(true);
    setActive(blackSprite, true);
    setActive(text, true);
    // The callback comes after the fade and the wait together: 0.4 + 0.5 = 0.9 seconds.
    fadeBackground(kShowTime, 1.0f, kShowWait, std::move(done));
}

void SomeTimeLaterViewer::showNightMode(CallbackVoid done) {
    gameObject().setActive(true);
    setActive(blueSprite, true);
    // Stops at alpha 0.52 instead of 1, and the text stays as it was.
    fadeBackground(kShowTime, kNightAlpha, kShowWait, std::move(done));
}

void SomeTimeLaterViewer::hide(CallbackVoid done) {
    // The fade can outlive the viewer, so the callback holds a reference it can test instead of a
    // bare pointer; the caller's callback runs in either case.
    const engine::Ref<SomeTimeLaterViewer> self(this);
    // The parts are switched off only once alpha 0 is reached and the wait is over; switching them
    // off earlier would cut the fade short.
    fadeBackground(kHideTime, 0.0f, kHideWait, [self, done = std::move(done)] {
        if (SomeTimeLaterViewer* viewer = self.get()) {
            setActive(viewer->blackSprite, false);
            setActive(viewer->text, false);
            setActive(viewer->blueSprite, false);
            viewer->gameObject().setActive(false);
        }
        if (done) done();
    });
}

void SomeTimeLaterViewer::fadeBackground(float duration, float alpha, float wait, CallbackVoid done) {
    UTweenManager* manager = tween.get();
    UTweenable* node = background.get();
    // Without a tween manager or a background there is nothing to animate, so the caller is
    // answered at once and isn't left waiting.
    if (!manager || !node) {
        if (done) done();
        return;
    }
    // A new fade replaces the one still running, so that two chains don't pull the same alpha in
    // different directions.
    manager->stopAllActions(node);
    manager->runAction(node, UTweenAction::FadeToWidget(duration, alpha)
                                 ->then(UTweenAction::DelayTime(wait))
                                 ->then(UTweenAction::CallFunc([done = std::move(done)] {
                                     if (done) done();
                                 })));
}

SomeTimeLaterViewer& buildSomeTimeLaterViewer(engine::GameObject& parent) {
    engine::GameObject& root = placeObject("SomeTimeLaterViewer", parent, 0.0f, 0.0f);
    auto* panel = root.addComponent<ui::Panel>();
    auto* tween = root.addComponent<UTweenManager>();

    engine::GameObject& backgroundObject = placeObject("Background", root, 0.0f, 0.0f);
    backgroundObject.addComponent<ui::Widget>()->setSize(kScreenWidth, kScreenHeight);
    auto* background = backgroundObject.addComponent<UTweenable>();

    engine::GameObject& black = placeObject("Black", backgroundObject, 0.0f, 0.0f);
    addBlock(black, kScreenWidth, kScreenHeight, render::Color::fromBytes(10, 10, 14), 1);
    engine::GameObject& blue = placeObject("Blue", backgroundObject, 0.0f, 0.0f);
    addBlock(blue, kScreenWidth, kScreenHeight, render::Color::fromBytes(16, 34, 96), 1);
    engine::GameObject& label = placeObject("Text", backgroundObject, 0.0f, 0.0f);
    addLabel(label, Translation::_("Some time later..."), 80, kPlainPaper, 2).setSize(kScreenWidth - 120, 200);

    auto* viewer = root.addComponent<SomeTimeLaterViewer>();
    viewer->tween = tween;
    viewer->panel = panel;
    viewer->background = background;
    viewer->blackSprite = &black;
    viewer->blueSprite = &blue;
    viewer->text = &label;
    // Needs the references set above, since it sets the background's alpha and hides the parts
    // through them. The root is switched off last; show and showNightMode switch it on again.
    viewer->init();
    root.setActive(false);
    return *viewer;
}

}  // namespace bw
