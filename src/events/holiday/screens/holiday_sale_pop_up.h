#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "screens/economy/currency_views/sale_items_view.h"
#include "screens/economy/sales/backward_timer.h"
#include "screens/sales/offer_pop_up.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

enum class HolidayState : std::int32_t { NewYear = 1 };
std::string_view stateName(HolidayState state);

// The holiday offer: two purchases side by side with their discounts, contents and prices, and a countdown
// that closes the pop-up at the offer's end. Its callback runs at the close and at the end of a purchase.
class HolidaySalePopUp : public OfferPopUp {
public:
    static constexpr const char* kScene = "HolidaySalePopUp";
    static constexpr std::string_view DISCOUNT_LABEL = "% OFF";
    static constexpr std::int32_t AVERAGE_CHECKINDEX = 0;
    static constexpr std::int32_t HIGHER_CHECKINDEX = 1;

    engine::Ref<StateLayout> layout;
    engine::Ref<StateLayout> holidayTitle;
    engine::Ref<StateLayout> holidayBackground;
    std::vector<engine::Ref<SaleItemsView>> itemsViews;
    engine::Ref<ui::Label> discountAverageCheck;
    engine::Ref<ui::Label> discountHigherCheck;
    engine::Ref<ui::Label> priceHigherCheck;
    engine::Ref<BackwardTimer> starterTimer;
    engine::Ref<CandyButton> buyButtonAverage;
    engine::Ref<CandyButton> buyButtonHigh;
    RefererCategory referal = RefererCategory::Unknown;
    std::shared_ptr<ISaleInfo> info;

    static void showPopUp(GameScene* parent, const SalePtr& sale, HolidayState state, CallbackVoid callback);
    static void createPopUp(GameScene* parent, const SalePtr& sale, HolidayState state, CallbackVoid callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(const SalePtr& shown, HolidayState state);
    void onBuyClickAverage() { onBuyClick(referal, AVERAGE_CHECKINDEX); }
    void onBuyClickHigh() { onBuyClick(referal, HIGHER_CHECKINDEX); }
};

}  // namespace bw
