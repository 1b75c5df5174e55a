#pragma once

#include <optional>
#include <string_view>

#include "game/economy/wallet/payments_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/signal.h"

namespace bw {

// One crystal pack of the store: its crystals, a badge for the most popular and the best offer, and the price
// button.
class CrystalsPopUpOneRow : public engine::Component {
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 330;

    // The row template: a new row object under the parent.
    static CrystalsPopUpOneRow& create(engine::GameObject& parent, std::string_view name);

    // Shows the pack's crystals and store price; the button raises the pack.
    void createRow(const CoinsPurchase& pack);

    const std::optional<CoinsPurchase>& purchaseInfo() const { return purchaseInfo_; }
    Signal<CoinsPurchase>& signalCoinsClick() { return signalCoinsClick_; }

    engine::Ref<ui::Label> crystalsQuantity;
    engine::Ref<CandyButton> priceButton;
    engine::Ref<engine::GameObject> offerTitle;
    engine::Ref<ui::Label> offerLabel;

private:
    std::optional<CoinsPurchase> purchaseInfo_;
    Signal<CoinsPurchase> signalCoinsClick_;
    bool isClickBound_ = false;
};

}  // namespace bw
