#include "tools/devmenu/debug_build_test_widget.h"

#include <fmt/format.h>

#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "record/holders/local_api.h"
#include "session/api/api_v2.h"
#include "shell/loading_scene/load_game.h"

namespace bw {

bool DebugBuildTestWidget::isActive() const {
    return parent().isPlaying() && LocalApi::hasInstance() && LocalApi::Instance().currentPlayer() != nullptr;
}

void DebugBuildTestWidget::drawWidget() {
    if (Button(fmt::format("+{0} coins", COINS_AMOUNT))) CoinsManager::Instance().cheatAddCoins(COINS_AMOUNT);
    if (Button("Reset coins")) {
        CoinsManager& coins = CoinsManager::Instance();
        coins.subtractCoins("debug", coins.coinsQuantity(), RefererCategory::Unknown, std::nullopt);
    }
    if (Button(fmt::format("+{0} crystals", CRYSTALS_AMOUNT))) {
        CrystalsManager::Instance().cheatAddCrystals(CRYSTALS_AMOUNT);
    }
    if (Button("Local Reset")) resetAllData().forget();
}

async::Task<> DebugBuildTestWidget::resetAllData() {
    auto resetting = ApiV2::Instance().resetProgress();
    if (!co_await resetting) co_return;
    LocalApi::Instance().resetProgress();
    LoadGame::reloadGame();
}

}  // namespace bw
