/*
 * Offers general debugging actions: currency changes, a full reset, display toggles, a loading
 * trace and the analytics state. The toggles flip a member flag and pass it to the scene or
 * overlay they control. The reset runs as a coroutine that clears the server's progress, then the
 * local one, and then reloads the game.
 */
#include "tools/devmenu/debug_build_test_widget.h"

#include <fmt/format.h>

#include "board_scene/scene/merge_level_scene.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/debug_gui/fps_display.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "record/holders/local_api.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/statistics2.h"
#include "session/api/api_v2.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading_scene/load_game.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/scenes/game_scene.h"
#include "tools/editor/world_objects_counter.h"
#include "town/map/choose_level_scene.h"

namespace bw {

bool DebugBuildTestWidget::isActive() const {
    // The order matters: the instance is tested for before it is asked for its player.
    return parent().isPlaying() && LocalApi::hasInstance() && LocalApi::Instance().currentPlayer() != nullptr;
}

void DebugBuildTestWidget::drawWidget() {
    // Cheated currency keeps the player out of analytics from then on.
    if (Button(fmt::format("+{0} coins", COINS_AMOUNT))) {
        // The flag is set before the coins are added, so it already applies while the balance
        // changes.
        AnalyticsManager::Instance().setNotAnalytics(true);
        CoinsManager::Instance().cheatAddCoins(COINS_AMOUNT);
    }
    if (Button("Reset coins")) {
        CoinsManager& coins = CoinsManager::Instance();
        // Takes away exactly the current quantity, which brings the balance to zero.
        coins.subtractCoins("debug", coins.coinsQuantity(), RefererCategory::Unknown, std::nullopt);
    }
    if (Button(fmt::format("+{0} crystals", CRYSTALS_AMOUNT))) {
        AnalyticsManager::Instance().setNotAnalytics(true);
        CrystalsManager::Instance().cheatAddCrystals(CRYSTALS_AMOUNT);
    }
    if (Button("Local Reset")) resetAllData().forget();
    if (Button("Hide UI")) hideUI();
    // The type test also hides the button outside a board scene; setWhiteBackground() repeats it
    // for itself.
    if (dynamic_cast<MergeLevelScene*>(GameScene::activeScene()) && Button("Set white background")) {
        setWhiteBackground();
    }
    if (Button("Hide metrics")) hideMetrics();
    if (Button("Check loading")) checkLoading();
    drawAnalytics();
}

void DebugBuildTestWidget::hideUI() {
    auto* town = dynamic_cast<ChooseLevelScene*>(GameScene::activeScene());
    // Returns before the flag flips, so a press outside the town does not put the flag out of step
    // with what is shown.
    if (!town) return;
    isUIActive_ = !isUIActive_;
    town->hideAllUI(isUIActive_);
}

void DebugBuildTestWidget::setWhiteBackground() {
    auto* board = dynamic_cast<MergeLevelScene*>(GameScene::activeScene());
    if (!board) return;
    isWhiteBackground_ = !isWhiteBackground_;
    board->setWhiteBackground(isWhiteBackground_);
}

void DebugBuildTestWidget::hideMetrics() {
    isMetricsActive_ = !isMetricsActive_;
    if (debug_gui::FPSDisplay* fps = getFpsDisplay()) fps->setEnabled(isMetricsActive_);
    // Set on the class as well as on the counter found below, so the choice is recorded even when
    // the scene has no counter.
    WorldObjectsCounter::setMetricsShown(isMetricsActive_);
    if (WorldObjectsCounter* counter = getWorldCounter()) counter->setEnabled(isMetricsActive_);
}

debug_gui::FPSDisplay* DebugBuildTestWidget::getFpsDisplay() {
    // Looked up when the reference is empty, so a display that was missing on one press can still
    // be found on the next. The result may be null, and hideMetrics() tests for that.
    if (!fpsInstance_) fpsInstance_ = debug_gui::FPSDisplay::current();
    return fpsInstance_.get();
}

WorldObjectsCounter* DebugBuildTestWidget::getWorldCounter() {
    if (!counterInstance_) counterInstance_ = WorldObjectsCounter::findInActiveScene();
    return counterInstance_.get();
}

void DebugBuildTestWidget::checkLoading() {
    LoadingScene* loading = nullptr;
    for (engine::GameObject* root : engine::Engine::current().scenes().activeScene().rootObjects()) {
        // The loop does not stop at a match, so with several loading scenes the last root object's
        // one is used.
        if (auto* found = root->getComponent<LoadingScene>()) loading = found;
    }
    if (!loading || !loading->latestTask()) {
        engine::Log::warning("Loading not found");
        return;
    }
    engine::Log::warning("Load Result:");
    engine::Log::warning(loading->latestTask()->mainTrace().toStringTrace());
}

void DebugBuildTestWidget::drawAnalytics() {
    // The source flag is negative, so the texts are swapped: doNotReport() true is shown as
    // "False".
    Label(fmt::format("Is analytics reported: {0}", Statistics2::doNotReport() ? "False" : "True"));
    const bool noAnalytics = AnalyticsManager::storedNoAnalytics();
    Label(fmt::format("No analytics flag: {0}", noAnalytics ? "True" : "False"));
    if (noAnalytics && Button("Allow analytics")) AnalyticsManager::Instance().setNotAnalytics(false);
}

async::Task<> DebugBuildTestWidget::resetAllData() {
    auto resetting = ApiV2::Instance().resetProgress();
    // If the server reset does not succeed, the local data is kept and the game is not reloaded.
    // Clearing locally first would leave the two sides different after a failure.
    if (!co_await resetting) co_return;
    LocalApi::Instance().resetProgress();
    LoadGame::reloadGame();
}

}  // namespace bw
