/*
 * Builds a small widget tree under a given root and keeps it moving. buildSampleScreen creates the
 * objects from parent to child, hangs blocks and labels on them, and adds the SampleScreen
 * component last, because its constructor needs the finished widgets. From then on update writes
 * the frame number and the bar's value, while the button's click listener raises the tap count.
 */
#include "sample_screen.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace bw::app {
namespace {

constexpr double kBarLoopSeconds = 3.0;

// Creates the object under its parent before moving it, so x and y are offsets from the parent,
// not positions on the screen.
engine::GameObject& place(const std::string& name, engine::GameObject& parent, float x, float y) {
    engine::GameObject* object = engine::GameObject::create(name, &parent);
    object->transform().setLocalPosition({x, y, 0.0f});
    return *object;
}

ui::Sprite& addBlock(engine::GameObject& object, int width, int height, render::Color color, int depth) {
    auto* sprite = object.addComponent<ui::Sprite>();
    sprite->setSize(width, height);
    sprite->setColor(color);
    sprite->setDepth(depth);
    return *sprite;
}

ui::Label& addLabel(engine::GameObject& object, std::string_view text, int fontSize, render::Color color, int depth) {
    auto* label = object.addComponent<ui::Label>();
    // The height is one and a half times the font size, in whole pixels: 165 for size 110, 66 for
    // size 44.
    label->setSize(800, fontSize + fontSize / 2);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setDepth(depth);
    label->setText(text);
    return *label;
}

// Keeps the counters of the sample screen moving.
class SampleScreen : public engine::Component {
public:
    SampleScreen(ui::Label& frameLabel, ui::ProgressBar& bar, ui::Label& tapLabel, ui::Button& button)
        : frameLabel_(&frameLabel), bar_(&bar), tapLabel_(&tapLabel) {
        // The listener holds a Ref rather than a bare this, so a click that comes after the
        // component is gone finds null and does nothing.
        button.onClick().add([screen = engine::Ref<SampleScreen>(this)] {
            if (SampleScreen* live = screen.get()) live->countTap();
        });
    }

protected:
    void update() override {
        const engine::Time& time = engine::Engine::current().time();
        if (ui::Label* label = frameLabel_.get()) label->setText(fmt::format("Frame {}", time.frameCount()));
        if (ui::ProgressBar* bar = bar_.get()) {
            // The remainder over the loop length gives a share from 0 up to, but not including, 1.
            // At 4.5 seconds it is 1.5 / 3 = 0.5; at 6 seconds the bar is back at 0.
            bar->setValue(static_cast<float>(std::fmod(time.time(), kBarLoopSeconds) / kBarLoopSeconds));
        }
    }

private:
    void countTap() {
        ++taps_;
        if (ui::Label* label = tapLabel_.get()) label->setText(fmt::format("Taps: {}", taps_));
    }

    // Refs, tested at each use: a widget destroyed before this component is skipped while the
    // others go on updating.
    engine::Ref<ui::Label> frameLabel_;
    engine::Ref<ui::ProgressBar> bar_;
    engine::Ref<ui::Label> tapLabel_;
    int taps_ = 0;
};

}  // namespace

// Depths rise with the nesting: the card has 0, what lies on it 1, and the bar's fill and the
// button's caption 2, above their own backgrounds.
void buildSampleScreen(engine::GameObject& root) {
    ui::addUiRoot(root);
    const render::Color ink = render::Color::fromBytes(52, 48, 64);

    engine::GameObject& card = place("Card", root, 0, 0);
    addBlock(card, 900, 1300, render::Color::fromBytes(246, 240, 224), 0);

    auto& title = addLabel(place("Title", card, 0, 500), "Bellwick", 110, ink, 1);
    title.setFont(render::FontFace::Bold);
    title.setEffect(ui::LabelEffect::Shadow);
    title.setEffectColor(render::Color::fromBytes(200, 190, 170));
    addLabel(place("Subtitle", card, 0, 390), "[c][e07030]merge[-][/c] the town back to life", 44, ink, 1);
    auto& frameLabel = addLabel(place("Frame", card, 0, 250), "Frame 0", 56, ink, 1);

    engine::GameObject& barObject = place("Progress", card, 0, 120);
    addBlock(barObject, 640, 50, render::Color::fromBytes(210, 200, 185), 1);
    auto& fill = addBlock(place("Fill", barObject, 0, 0), 640, 50, render::Color::fromBytes(110, 180, 90), 2);
    auto* bar = barObject.addComponent<ui::ProgressBar>();
    // The bar drives the fill block; the block on barObject itself stays as the track behind it.
    bar->setForeground(&fill);

    engine::GameObject& buttonObject = place("Button", card, 0, -80);
    addBlock(buttonObject, 420, 130, render::Color::fromBytes(90, 150, 220), 1);
    auto* button = buttonObject.addComponent<ui::Button>();
    button->setStateColor(ui::ButtonState::Pressed, render::Color::fromBytes(60, 110, 180));
    // addLabel makes every label 800 wide; 380 keeps the caption inside the button's 420.
    addLabel(place("Caption", buttonObject, 0, 0), "Tap me", 56, render::Color::white(), 2).setWidth(380);
    auto& tapLabel = addLabel(place("Taps", card, 0, -220), "Taps: 0", 48, ink, 1);

    const char* const sprites[] = {"items/apple", "items/pear", "ui/gold_coin"};
    for (int i = 0; i < 3; ++i) {
        // i - 1 centres the row on the card: x is -220, 0 and 220, which leaves 60 between sprites
        // 160 wide.
        auto& sprite = addBlock(place(sprites[i], card, static_cast<float>(i - 1) * 220.0f, -430), 160, 160,
                                render::Color::white(), 1);
        sprite.setSprite(sprites[i]);
    }

    root.addComponent<SampleScreen>(frameLabel, *bar, tapLabel, *button);
}

}  // namespace bw::app
