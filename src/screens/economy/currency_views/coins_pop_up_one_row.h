#pragma once

#include <memory>
#include <string_view>

#include "core/callbacks/engine_event.h"
#include "game/economy/wallet/game_purchase.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/economy/currency_views/coins_packs_booster_panel.h"

namespace bw {

class CandyButton;

using SignalInnerProduct = EngineEvent<std::shared_ptr<const InnerProduct>>;

// A coin pack row: the coins amount, the boosters the pack adds and a price button, for real money or for
// crystals.
class CoinsPopUpOneRow : public engine::Component {
public:
    static constexpr int kWidth = 760;
    static constexpr int kHeight = 230;

    engine::Ref<ui::Label> coinsQuantity;
    engine::Ref<CandyButton> priceButton;
    engine::Ref<CandyButton> crystalsButton;
    engine::Ref<engine::GameObject> offerTitle;
    engine::Ref<ui::Label> offerLabel;
    engine::Ref<CoinsPacksBoosterPanel> boosterPanel;
    engine::Ref<ui::Sprite> coinsPackIcon;

    // The row template: a new row object under `parent` at (x, y).
    static CoinsPopUpOneRow& create(engine::GameObject& parent, std::string_view name, float x, float y);

    // A pack for crystals: the crystals button shows its price and raises the product.
    void createRow(std::shared_ptr<const InnerProduct> product);
    // Shows the real-money button, or the crystals button.
    void activateCorrectButton(bool forRealMoney);

    const std::shared_ptr<const InnerProduct>& innerCoins() const { return innerCoins_; }
    SignalInnerProduct& signalOnInnerCoinsClick() { return signalOnInnerCoinsClick_; }

private:
    std::shared_ptr<const InnerProduct> innerCoins_;
    SignalInnerProduct signalOnInnerCoinsClick_;
    bool isClickBound_ = false;
};

}  // namespace bw
