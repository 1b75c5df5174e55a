#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screens/economy/sales/sale.h"

#include "platform/debug_gui/game_test_widget.h"

namespace bw {

// The sale engine's developer widget: the active offers with their products, prices and time left, each with a
// cancel; with none active, a choice among the registered offers and a start that bypasses their conditions.
class SalesGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr std::int64_t TEST_SALE_DURATION = 86400000;
    static constexpr const char* kSaleIdKey = "Sales::saleId";
    static constexpr int kEditorPriority = 18;

    // `reopenTown` opens the town scene anew after a start.
    explicit SalesGameTest(std::function<void()> reopenTown);

    std::string getName() const override { return "Sales"; }
    // A player record, a ready game and the town scene active.
    bool isActive() const override;
    void drawWidget() override;
    void startSaleById(const std::string& id);

    bool isSaleDurationOk() const { return isSaleDurationOk_; }

private:
    void drawActiveSales(const std::vector<SalePtr>& active);
    void drawSaleChoice();

    std::function<void()> reopenTown_;
    std::string currentSaleId_;
    bool isSaleDurationOk_ = true;
};

}  // namespace bw
