// Skeletal clips per frame: 20 map objects' mesh renderers on "idle" (clocks, slots, meshes, drawn into a
// 1 x 1 target), 200 UI widgets stepping a cached clip, and building the frame cache of a 1 s clip.
#include "platform/anim/mesh_skeleton_renderer.h"
#include "platform/anim/skeleton_file.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "screens/skeleton/ui_skeleton.h"

#include "../../support/rasterizer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace bw {
namespace {

const anim::SkeletonClip kIdle{"sample", "idle"};
const anim::SkeletonClip kAppear{"sample", "appear"};
constexpr double kFrame = 1.0 / 60.0;

using bench::Rasterizer;

struct Scene {
    explicit Scene(int width = 1, int height = 1, Rasterizer rasterizer = Rasterizer::Sdl) {
        engine::Log::setStderrEnabled(false);
        engine.application().setDataPath(std::filesystem::path(BW_SOURCE_DIR) / "data");
        render::RendererOptions options;
        options.spriteRoot = engine.application().dataPath();
        renderer = std::make_unique<render::Renderer>(bench::makeBackend(width, height, rasterizer), options);
    }
    ~Scene() {
        anim::SkeletonFiles::instance().clear();
        UISkeletonCacheStorage::Instance().clear();
    }
    engine::Engine engine;
    std::unique_ptr<render::Renderer> renderer;
};

void BM_MeshRenderersOnIdle(benchmark::State& state) {
    Scene scene;
    render::WorldRenderSystem system(scene.engine, *scene.renderer, render::WorldFrameEnd::FlushAndPresent);
    engine::GameObject::create("camera")->addComponent<render::WorldCamera>();
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* object = engine::GameObject::create("object");
        object->transform().setLocalPosition({static_cast<float>(i % 5), static_cast<float>(i / 5), 0.0f});
        auto* mesh = object->addComponent<anim::MeshSkeletonRenderer>();
        mesh->width = mesh->height = 0.01f;
        mesh->lazyPlayInfiniteClip(kIdle);
    }
    for (int i = 0; i < 3; ++i) scene.engine.runFrame(kFrame);
    for (auto _ : state) scene.engine.runFrame(kFrame);
}
BENCHMARK(BM_MeshRenderersOnIdle)->Unit(benchmark::kMicrosecond);

// 200 widgets on a UI root, playing the clip or showing its first frame, one frame per iteration.
void runWidgetFrames(benchmark::State& state, Scene& scene, bool playing) {
    ui::UiSystem ui(scene.engine, *scene.renderer);
    engine::GameObject* root = engine::GameObject::create("UI Root");
    ui::addUiRoot(*root);
    for (int i = 0; i < 200; ++i) {
        auto* widget = engine::GameObject::create("widget", root)->addComponent<UISkeleton>();
        widget->setSize(120, 144);
        widget->transform().setLocalPosition(
            {static_cast<float>(i % 10) * 100.0f - 450.0f, static_cast<float>(i / 10) * 90.0f - 900.0f, 0.0f});
        if (playing)
            widget->lazyPlayInfiniteClip(kIdle);
        else
            widget->setClip(kIdle);
    }
    for (int i = 0; i < 3; ++i) scene.engine.runFrame(kFrame);
    for (auto _ : state) scene.engine.runFrame(kFrame);
    state.counters["triangles"] = static_cast<double>(scene.renderer->lastFrameStats().triangles);
}

void BM_WidgetsOnACachedClip(benchmark::State& state) {
    Scene scene;
    runWidgetFrames(state, scene, state.range(0) != 0);
}
// 1: playing; 0: showing their first frame (what the UI costs without stepping).
BENCHMARK(BM_WidgetsOnACachedClip)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The playing widgets at a 1 x 1 target, 540 x 960 and 1080 x 1920; own:1 hands the geometry to a back end that
// draws none of it, so the figure is our own share without SDL's.
void BM_WidgetsOnACachedClipAtWidth(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    Scene scene(width, width == 1 ? 1 : width * 16 / 9, state.range(1) ? Rasterizer::None : Rasterizer::Sdl);
    runWidgetFrames(state, scene, true);
}
BENCHMARK(BM_WidgetsOnACachedClipAtWidth)
    ->ArgsProduct({{1, 540, 1080}, {0, 1}})
    ->ArgNames({"width", "own"})
    ->Unit(benchmark::kMicrosecond);

// The widgets' own share of a frame: stepping, filling and submitting their quads, without the UI system's walk
// and the renderer's flush.
void BM_WidgetsOwnWork(benchmark::State& state) {
    Scene scene;
    std::vector<UISkeleton*> widgets;
    for (int i = 0; i < 200; ++i) {
        auto* widget = engine::GameObject::create("widget")->addComponent<UISkeleton>();
        widget->setSize(120, 144);
        widget->lazyPlayInfiniteClip(kIdle);
        widgets.push_back(widget);
    }
    const engine::AffineTransform world;
    const ui::WidgetDrawContext context{*scene.renderer, world, 1.0f, {}, std::nullopt, 1.0f};
    for (auto _ : state) {
        scene.engine.runFrame(kFrame);
        for (UISkeleton* widget : widgets) widget->draw(context);
        state.PauseTiming();
        scene.renderer->flush();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WidgetsOwnWork)->Unit(benchmark::kMicrosecond);

void BM_BuildOneSecondClipCache(benchmark::State& state) {
    Scene scene;
    auto* widget = engine::GameObject::create("widget")->addComponent<UISkeleton>();
    scene.engine.runFrame(kFrame);
    for (auto _ : state) {
        state.PauseTiming();
        UISkeletonCacheStorage::Instance().clear();
        widget->setClip(std::nullopt);
        state.ResumeTiming();
        widget->setClip(kAppear);
    }
    if (widget->totalFrames() != 24) state.SkipWithError("the clip did not cache 24 frames");
}
BENCHMARK(BM_BuildOneSecondClipCache)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw
