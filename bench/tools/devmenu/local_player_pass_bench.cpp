#include <benchmark/benchmark.h>
#include <imgui.h>

#include "game/economy/energy/energy_manager.h"
#include "headless_imgui.h"
#include "platform/debug_gui/developer_menu_panel.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "support/board/tables_fixture.h"
#include "support/frame_loop.h"
#include "support/server/server_fixture.h"
#include "tools/devmenu/register_developer_widgets.h"

namespace {

using namespace bw;

// A fresh player's record over memory, the board services and the energy of the game, for "Local Player".
struct LocalPlayerScope {
    LocalPlayerScope() {
        loop.run(queue.pending.prepareForUse());
        queue.publishFreshRecord();
        boards.startManagers();
        EnergyManager::Instance().init();
    }
    ~LocalPlayerScope() { EnergyManager::relogin(); }

    test::FrameLoop loop;
    test::QueueFixture queue;
    test::BoardServicesScope boards{queue};
};

// One frame with the menu open on "Local Player": every section's controls drawn through Dear ImGui (no drawing
// back end; the CPU cost of the pass).
void BM_OpenMenuFrameLocalPlayer(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    engine::Preferences::setCurrent(engine::Preferences::openInMemory());
    LocalPlayerScope scope;
    registerDeveloperWidgets();
    bench::HeadlessImGui gui;
    {
        debug_gui::DeveloperMenuPanel panel({}, {});
        panel.menu().enable();
        panel.menu().setWindowOpened(true);
        panel.menu().selectWidget("Local Player");
        const auto frame = [&] { gui.frame([&panel] { panel.draw(); }); };
        for (int i = 0; i < 3; ++i) frame();
        for (auto _ : state) frame();
    }
}
BENCHMARK(BM_OpenMenuFrameLocalPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace
