/*
 * Measures one frame of the merge board scene, filled with items and task rows, on a headless
 * target. BoardScreen does the whole set-up in its constructor: engine, renderer, UI, registered
 * screens, layout, cell contents and task rows. The benchmark then calls frame() once per
 * iteration, so the set-up isn't timed. Its arguments are the target's width and height and
 * whether frames are drawn.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "board_scene/scene/hero_single_task_widget.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/scene/register_board_scene_screens.h"
#include "game/board/model/merge_table.h"
#include "game/content/catalogue/items_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_system.h"
#include "screens/shared/register_shared_screens.h"

namespace bw {
namespace {

// The board scene's layout with every cell of a 7 x 9 board and four task rows drawn, on a headless target of the given
// size.
class BoardScreen {
public:
    static constexpr int kTaskRows = 4;

    BoardScreen(int width, int height) : table_(7, 9) {
        render::RendererOptions options;
        options.spriteRoot = BW_SOURCE_DATA_DIR;
        renderer_ = std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(width, height),
                                                       std::move(options));
        ui_ = std::make_unique<ui::UiSystem>(engine_, *renderer_);
        // Registered before the task rows below are instantiated by their template name.
        registerBoardSceneScreens(engine_.scenes(), engine_.templates());
        registerSharedScreens(engine_.templates());
        MergeLevelScene& scene = MergeLevelScene::buildLayout(*engine::GameObject::create("MergeLevelScene"));
        MergeBasicAnimation& view = *scene.mergeAnimation;
        view.setRenderingZoneSize(Size(1000, 1160));
        view.initTableRenderer(table_);
        contents_ = std::make_unique<TableContentView>(view);
        const auto& groups = ItemsList::Instance().itemGroups();
        auto group = groups.begin();
        // Each cell takes the first item of the next group and starts over after the last group,
        // so neighbouring cells show different pictures. The catalogue must have at least one
        // group.
        for (MergeCell& cell : table_) {
            cell.content = std::make_shared<MergeCellContent>(group->second->items.front());
            contents_->createCellContentRenderer(cell, cell.coordinates());
            if (++group == groups.end()) group = groups.begin();
        }
        for (int i = 0; i < kTaskRows; ++i) {
            engine_.templates().instantiate(HeroSingleTaskWidget::kTemplateName, &scene.tasksView->table->gameObject());
        }
        // Runs the first frames here, so that the work they do just once stays out of the
        // measurement.
        for (int i = 0; i < 5; ++i) frame();
    }
    // Quits while the renderer, the UI and the table still exist; the members are destroyed after
    // this body.
    ~BoardScreen() { engine_.quit(); }

    void frame() { engine_.runFrame(1.0 / 60.0); }
    render::Renderer& renderer() { return *renderer_; }

private:
    // Members are destroyed in reverse order, so the UI goes before the renderer and the engine it
    // was built on. Keep the engine first.
    engine::Engine engine_;
    std::unique_ptr<render::Renderer> renderer_;
    std::unique_ptr<ui::UiSystem> ui_;
    MergeTable table_;
    std::unique_ptr<TableContentView> contents_;
};

// One frame of the full board and its panels: the frame loop, the widgets' drawing and the target's fill, or
// (read:0) a frame nobody reads, which is not drawn.
void BM_BoardScreenFrame(benchmark::State& state) {
    BoardScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    screen.renderer().setDrawsFrames(state.range(2) != 0);
    for (auto _ : state) screen.frame();
    state.SetItemsProcessed(state.iterations());
}
// The 1 by 1 target has almost no pixels to fill, so its time is close to the cost of the frame
// loop and the widgets alone; the larger targets add the fill.
BENCHMARK(BM_BoardScreenFrame)
    ->Args({1, 1, 1})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 0})
    ->ArgNames({"width", "height", "read"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
