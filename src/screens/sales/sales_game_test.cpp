/*
 * Draws a debug panel over SaleManager and starts or cancels offers from it. Each draw asks the
 * manager for the active offers and shows either that list or the choice of an offer to start, so
 * the panel keeps no copy of the sale state. What it does keep is the chosen id, stored under a
 * key, and a flag telling whether the last start could use the offer's own duration.
 */
#include "screens/sales/sales_game_test.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/time/backend_time.h"
#include "core/time/time_format_ms.h"
#include "game/economy/sales/i_sale_scene.h"
#include "record/holders/api.h"
#include "screens/economy/sales/sale_manager.h"
#include "shell/loading_scene/load_game.h"
#include "shell/scenes/game_scene.h"

namespace bw {

SalesGameTest::SalesGameTest(std::function<void()> reopenTown) : reopenTown_(std::move(reopenTown)) {}

bool SalesGameTest::isActive() const {
    // The cast also yields null when there is no active scene, so that case needs no check of its
    // own.
    return Api::Instance().currentPlayer() != nullptr && LoadGame::IsGameReady() &&
           dynamic_cast<ISaleScene*>(GameScene::activeScene()) != nullptr;
}

void SalesGameTest::drawWidget() {
    // A local copy of the list, so cancelling an offer in drawActiveSales cannot disturb the loop
    // that is running over it.
    const std::vector<SalePtr> active = SaleManager::Instance().getActiveSales();
    if (active.empty()) {
        drawSaleChoice();
    } else {
        drawActiveSales(active);
    }
    // The warning stays until an offer is cancelled here or a later start finds a usable duration.
    if (!isSaleDurationOk_) {
        HelpBoxWarning(
            "The sale was unable to start with original duration. Starting with TEST_SALE_DURATION instead.");
    }
}

void SalesGameTest::drawActiveSales(const std::vector<SalePtr>& active) {
    for (const SalePtr& sale : active) {
        if (!sale || !sale->info) continue;
        const ISaleInfo& info = *sale->info;
        const std::string productId = info.getPurchaseId(0);
        Label("Sale id: " + info.getSaleId());
        Label("Purchase id: " + productId);
        Label("Purchase price: " + SaleManager::getPrice(info, 0).value_or(""));
        // Clamped so that an offer past its end, but still listed, shows zero rather than a
        // negative time.
        const std::int64_t remaining = std::max<std::int64_t>(0, sale->endTime.timeSince(BackendTime::Now()));
        Label("Remaining time: " + TimeFormatMS::formatTime(remaining));
        if (Button("Cancel")) {
            SaleManager::Instance().finishActiveSale(sale);
            isSaleDurationOk_ = true;
        }
    }
}

void SalesGameTest::drawSaleChoice() {
    Label("No sale");
    // Read back on every draw, which is why the dropdown's callback stores the choice as well as
    // setting the member.
    currentSaleId_ = GetString(kSaleIdKey);
    std::vector<std::string> ids;
    for (const auto& [id, factory] : SaleManager::Instance().getAvailableSales()) ids.push_back(id);
    DropdownFormatted("Sale id", currentSaleId_, ids, [this](const std::string& chosen) {
        currentSaleId_ = chosen;
        SetString(kSaleIdKey, chosen);
    });
    if (!currentSaleId_.empty() && Button("Start Sale")) startSaleById(currentSaleId_);
}

void SalesGameTest::startSaleById(const std::string& id) {
    SaleManager& sales = SaleManager::Instance();
    const std::shared_ptr<ISaleInfo> info = sales.getSaleInfoById(id);
    if (!info) {
        DisplayDialog("Error", "Sale with id not found: " + id + " Reason: Highest check is max.", "OK");
        return;
    }
    const std::int64_t duration = info->getDuration();
    // Only a negative duration is replaced: -1 starts the offer with TEST_SALE_DURATION and raises
    // the warning, while 0 is used as it is.
    isSaleDurationOk_ = duration >= 0;
    sales.startNewSale(info, BackendTime::Now() + (isSaleDurationOk_ ? duration : TEST_SALE_DURATION));
    if (reopenTown_) reopenTown_();
}

}  // namespace bw
