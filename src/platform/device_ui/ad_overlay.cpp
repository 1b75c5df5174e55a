#include "platform/device_ui/ad_overlay.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace bw::devices {

namespace {

constexpr int kBarWidth = 700;
constexpr int kBarHeight = 40;

engine::GameObject& child(engine::GameObject& parent, const std::string& name, float x, float y) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->transform().setLocalPosition({x, y, 0.0f});
    return *object;
}

ui::Sprite& block(engine::GameObject& object, int width, int height, render::Color color, int depth) {
    auto* sprite = object.addComponent<ui::Sprite>();
    sprite->setSize(width, height);
    sprite->setColor(color);
    sprite->setDepth(depth);
    return *sprite;
}

ui::Label& text(engine::GameObject& object, std::string_view value, int width, int fontSize, int depth) {
    auto* label = object.addComponent<ui::Label>();
    // The height is one and a half times the font size: 72 gives 108.
    label->setSize(width, fontSize + fontSize / 2);
    label->setFontSize(fontSize);
    label->setColor(render::Color::white());
    label->setDepth(depth);
    label->setText(value);
    return *label;
}

// `name` serves both as the object's name and as the visible caption, which lies one depth above
// the coloured block.
ui::Button& button(engine::GameObject& parent, const std::string& name, float x, render::Color color) {
    engine::GameObject& object = child(parent, name, x, -300.0f);
    block(object, 320, 120, color, 3);
    auto* pressable = object.addComponent<ui::Button>();
    pressable->setStateColor(ui::ButtonState::Disabled, render::Color::fromBytes(90, 90, 90));
    text(child(object, "Label", 0.0f, 0.0f), name, 300, 54, 4);
    return *pressable;
}

}  // namespace

AdOverlay& AdOverlay::create(bool rewarded, std::function<void(IAdScreen::Event)> onEvent) {
    engine::GameObject& root = *engine::GameObject::create("AdOverlay");
    // Keeps the overlay, and with it the pending callback, alive through a scene change.
    root.dontDestroyOnLoad();
    ui::addUiRoot(root);
    root.getComponent<ui::Panel>()->setDepth(kDepth);
    block(root, 4000, 4000, render::Color::fromBytes(0, 0, 0, 220), 0);
    engine::GameObject& picture = child(root, "Ad", 0.0f, 330.0f);
    block(picture, 800, 360, render::Color::fromBytes(40, 90, 150), 1);
    text(child(picture, "Title", 0.0f, 40.0f), rewarded ? "Rewarded video" : "Advertisement", 760, 72, 2);
    text(child(picture, "Hint", 0.0f, -80.0f), "Tap to visit the advertiser", 760, 40, 2);
    block(child(root, "Track", 0.0f, 0.0f), kBarWidth, kBarHeight, render::Color::fromBytes(70, 70, 80), 1);

    auto* overlay = root.addComponent<AdOverlay>();
    overlay->onEvent_ = std::move(onEvent);
    overlay->adButton = picture.addComponent<ui::Button>();
    // Starts with no width at the track's left end, x = -350, where update's formula also puts a
    // bar of width 0.
    overlay->bar_ =
        &block(child(root, "Bar", -kBarWidth / 2.0f, 0.0f), 0, kBarHeight, render::Color::fromBytes(250, 200, 60), 2);
    overlay->status_ = &text(child(root, "Status", 0.0f, -100.0f), "Playing...", 900, 48, 2);
    overlay->finishButton = &button(root, "Finish", -200.0f, render::Color::fromBytes(80, 170, 80));
    overlay->closeButton = &button(root, "Close", 200.0f, render::Color::fromBytes(190, 70, 70));
    overlay->finishButton->setIsEnabled(false);
    // The click handlers hold a Ref instead of a plain pointer and look the overlay up at each
    // click, doing nothing when it is gone.
    const engine::Ref<AdOverlay> self(overlay);
    overlay->adButton->onClick().add([self] {
        if (AdOverlay* live = self.get()) live->tap();
    });
    overlay->finishButton->onClick().add([self] {
        if (AdOverlay* live = self.get()) live->finish();
    });
    overlay->closeButton->onClick().add([self] {
        if (AdOverlay* live = self.get()) live->close();
    });
    return *overlay;
}

void AdOverlay::update() {
    if (ended_ || hasPlayed()) return;
    // Unscaled time keeps the video running at its own pace when the game slows or stops its time
    // scale.
    elapsed_ += engine::Engine::current().time().unscaledDeltaTime();
    // Capped at 1 so that a long last frame can't push the bar past its track.
    played_ = static_cast<float>(std::min(1.0, elapsed_ / kVideoSeconds));
    if (ui::Sprite* bar = bar_.get()) {
        const int width = static_cast<int>(static_cast<float>(kBarWidth) * played_);
        bar->setSize(width, kBarHeight);
        // Growing the width alone would spread the bar to both sides of its centre, so the centre
        // moves too. At half time the width is 350 and x is -175, which leaves the left edge at
        // -350.
        bar->gameObject().transform().setLocalPosition({(width - kBarWidth) / 2.0f, 0.0f, 0.0f});
    }
    // Asked again after the progress has changed, so the button unlocks in the same frame; later
    // updates return at the top.
    if (hasPlayed()) {
        if (ui::Button* pressable = finishButton.get()) pressable->setIsEnabled(true);
        if (ui::Label* status = status_.get()) status->setText("Finished");
    }
}

void AdOverlay::tap() {
    if (!ended_ && onEvent_) onEvent_(IAdScreen::Event::Tap);
}

void AdOverlay::finish() {
    // The check stands here as well as in the button's disabled state, so a direct call before the
    // end has no effect.
    if (hasPlayed()) end(IAdScreen::Event::Finish);
}

void AdOverlay::close() {
    // Allowed at any time, whether or not the video has played.
    end(IAdScreen::Event::Close);
}

void AdOverlay::dismiss() {
    if (ended_) return;
    ended_ = true;
    // Drops the callback at once, along with whatever it captured.
    onEvent_ = nullptr;
    engine::destroy(&gameObject());
}

void AdOverlay::end(IAdScreen::Event event) {
    if (ended_) return;
    // Set before the callback runs, so a handler that calls close or dismiss on this overlay finds
    // it ended and no second event follows.
    ended_ = true;
    engine::destroy(&gameObject());
    // Moved into a local first, so the call doesn't depend on the overlay's member while the
    // handler runs.
    if (auto onEvent = std::move(onEvent_)) onEvent(event);
}

}  // namespace bw::devices
