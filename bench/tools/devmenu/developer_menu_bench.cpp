#include <benchmark/benchmark.h>
#include <imgui.h>

#include "headless_imgui.h"
#include "platform/debug_gui/developer_menu_panel.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "tools/devmenu/register_developer_widgets.h"

namespace {

using namespace bw;

void runPasses(benchmark::State& state, bool open, const char* widget) {
    engine::Log::setStderrEnabled(false);
    engine::Preferences::setCurrent(engine::Preferences::openInMemory());
    registerDeveloperWidgets();
    bench::HeadlessImGui gui;
    debug_gui::DeveloperMenuPanel panel({}, {});
    panel.menu().enable();
    if (open) {
        panel.menu().setWindowOpened(true);
        panel.menu().selectWidget(widget);
    }
    for (int i = 0; i < 3; ++i) gui.frame([&panel] { panel.draw(); });
    for (auto _ : state) gui.frame([&panel] { panel.draw(); });
}

// One frame with the menu closed: only the "Test" launcher.
void BM_ClosedMenuFrame(benchmark::State& state) {
    runPasses(state, false, "");
}
BENCHMARK(BM_ClosedMenuFrame)->Unit(benchmark::kMicrosecond);

// One frame with the menu open on "Time Debug", the widget of the most controls that needs no game.
void BM_OpenMenuFrameTimeDebug(benchmark::State& state) {
    runPasses(state, true, "Time Debug");
}
BENCHMARK(BM_OpenMenuFrameTimeDebug)->Unit(benchmark::kMicrosecond);

// The frame of ImGui alone, for comparison: what the menu adds is the difference.
void BM_EmptyImGuiFrame(benchmark::State& state) {
    bench::HeadlessImGui gui;
    for (auto _ : state) gui.frame([] {});
}
BENCHMARK(BM_EmptyImGuiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
