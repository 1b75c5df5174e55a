// One engine frame of a widget tree, headless on SDL's software renderer at the UI design size (1080 x 1920):
// the updates, the walk of the UI tree, the draw items and SDL's drawing. The "/1" runs draw into a 1 x 1
// target, which leaves out SDL's pixel work and shows the toolkit's and the draw queue's own cost.
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace bw::ui {
namespace {

class BenchUi {
public:
    explicit BenchUi(bool tinyTarget) : spriteRoot_(std::filesystem::temp_directory_path() / "bw_ui_bench") {
        engine::Log::setStderrEnabled(false);
        std::filesystem::create_directories(spriteRoot_);
        // Eight item pictures of 64 x 64 in one atlas, as the game's items come.
        render::Image atlas(512, 64);
        std::string manifest;
        for (int i = 0; i < 8; ++i) {
            const render::Rgba8 color{static_cast<std::uint8_t>(30 * i), 140, static_cast<std::uint8_t>(220 - 20 * i),
                                      255};
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) atlas.set(64 * i + x, y, color);
            }
            manifest += fmt::format("item_{} {} 0 64 64\n", i, 64 * i);
        }
        atlas.savePng(spriteRoot_ / "items.png");
        std::ofstream(spriteRoot_ / "items.atlas") << manifest;
        engine_ = std::make_unique<engine::Engine>();
        render::RendererOptions options;
        options.spriteRoot = spriteRoot_;
        renderer_ = std::make_unique<render::Renderer>(
            std::make_unique<render::HeadlessBackend>(tinyTarget ? 1 : kDesignWidth, tinyTarget ? 1 : kDesignHeight),
            options);
        ui_ = std::make_unique<UiSystem>(*engine_, *renderer_);
        root_ = engine::GameObject::create("UI Root");
        addUiRoot(*root_);
    }
    ~BenchUi() {
        ui_.reset();
        engine_.reset();
        renderer_.reset();
        std::filesystem::remove_all(spriteRoot_);
        engine::Log::setStderrEnabled(true);
    }

    engine::GameObject& root() { return *root_; }
    void frame() { engine_->runFrame(1.0 / 60.0); }
    const render::FrameStats stats() const { return renderer_->lastFrameStats(); }

private:
    std::filesystem::path spriteRoot_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<UiSystem> ui_;
    engine::GameObject* root_ = nullptr;
};

engine::GameObject& place(engine::GameObject& parent, float x, float y) {
    engine::GameObject* object = engine::GameObject::create("w", &parent);
    object->transform().setLocalPosition({x, y, 0.0f});
    return *object;
}

// A screen of 500 widgets in 25 rows of a clipped list: each row a background sprite, an icon, a title label,
// a count label with markup, a button with its caption, a progress bar with its fill, and a container.
void BM_WidgetsFrame(benchmark::State& state) {
    BenchUi ui(state.range(0) == 1);
    engine::GameObject& list = place(ui.root(), 0, 0);
    Panel* panel = list.addComponent<Panel>();
    panel->setDepth(1);
    panel->setClipping(Clipping::Rect);
    panel->setClipRegion({0, 0}, {1000, 1800});
    int widgets = 0;
    for (int row = 0; widgets < 500; ++row) {
        engine::GameObject& rowObject = place(list, 0, 900.0f - row * 75.0f);
        rowObject.addComponent<Widget>()->setSize(1000, 70);
        auto* background = place(rowObject, 0, 0).addComponent<Sprite>();
        background->setSize(1000, 70);
        background->setColor(render::Color::fromBytes(240, 230, 210));
        auto* icon = place(rowObject, -450, 0).addComponent<Sprite>();
        icon->setSprite(fmt::format("item_{}", row % 8));
        icon->setSize(64, 64);
        icon->setDepth(1);
        auto* title = place(rowObject, -250, 0).addComponent<Label>();
        title->setSize(300, 60);
        title->setFontSize(36);
        title->setText(fmt::format("Task {}", row));
        title->setDepth(1);
        auto* count = place(rowObject, 50, 0).addComponent<Label>();
        count->setSize(200, 60);
        count->setFontSize(36);
        count->setText(fmt::format("[c][6FA40F]{}[-][/c]/100", row * 3));
        count->setDepth(1);
        engine::GameObject& buttonObject = place(rowObject, 300, 0);
        auto* buttonSprite = buttonObject.addComponent<Sprite>();
        buttonSprite->setSize(160, 60);
        buttonSprite->setColor(render::Color::fromBytes(90, 150, 220));
        buttonSprite->setDepth(1);
        buttonObject.addComponent<Button>();
        auto* caption = place(buttonObject, 0, 0).addComponent<Label>();
        caption->setSize(150, 50);
        caption->setFontSize(32);
        caption->setText("Go");
        caption->setDepth(2);
        engine::GameObject& barObject = place(rowObject, 450, 0);
        auto* track = barObject.addComponent<Sprite>();
        track->setSize(90, 20);
        track->setDepth(1);
        auto* fill = place(barObject, 0, 0).addComponent<Sprite>();
        fill->setSize(90, 20);
        fill->setColor(render::Color::fromBytes(110, 180, 90));
        fill->setDepth(2);
        barObject.addComponent<ProgressBar>()->setForeground(fill);
        barObject.getComponent<ProgressBar>()->setValue(static_cast<float>(row % 10) / 10.0f);
        widgets += 10;  // the row, background, icon, title, count, button sprite, caption, track, fill, and the bar
    }
    ui.frame();
    for (auto _ : state) ui.frame();
    state.counters["draw_calls"] = static_cast<double>(ui.stats().drawCalls);
    state.counters["commands"] = static_cast<double>(ui.stats().commands);
}
BENCHMARK(BM_WidgetsFrame)->Arg(0)->Arg(1)->ArgName("tiny")->Unit(benchmark::kMicrosecond);

// 2,000 sprites of the eight atlas frames in a grid, at three depths, under one panel: a full board and more.
void BM_SpritesFrame(benchmark::State& state) {
    BenchUi ui(state.range(0) == 1);
    for (int i = 0; i < 2000; ++i) {
        auto* sprite = place(ui.root(), -500.0f + (i % 40) * 25.0f, 900.0f - (i / 40) * 36.0f).addComponent<Sprite>();
        sprite->setSprite(fmt::format("item_{}", i % 8));
        sprite->setSize(48, 48);
        sprite->setDepth(i % 3);
    }
    ui.frame();
    for (auto _ : state) ui.frame();
    state.counters["draw_calls"] = static_cast<double>(ui.stats().drawCalls);
}
BENCHMARK(BM_SpritesFrame)->Arg(0)->Arg(1)->ArgName("tiny")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw::ui
