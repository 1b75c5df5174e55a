#pragma once

#include <memory>
#include <vector>

#include "core/callbacks/engine_event.h"
#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/game_purchase.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

using SignalBoosterPack = EngineEvent<std::shared_ptr<const InnerProduct>>;

// One pack row of the booster pop-up: the booster's icon, "x" and the pack's amount, and its crystal price.
class BoosterPopUpOneRow : public engine::Component {
public:
    engine::Ref<ui::Label> quantityLabel;
    engine::Ref<CandyButton> priceButton;
    engine::Ref<ui::Sprite> icon;

    void createRow(const BoosterPurchase& pack);
    SignalBoosterPack& signalBoosterClick() { return signalBoosterClick_; }

private:
    std::shared_ptr<const InnerProduct> product_;
    SignalBoosterPack signalBoosterClick_;
};

// The packs of one booster for crystals. A picked pack hides the pop-up without a close and is raised with
// signalBoosterClick; the player's own close raises signalOnClose.
class BuyBoosterPopUp : public PopUp {
public:
    static constexpr const char* kScene = "BuyBoosterPopUp";
    static constexpr std::size_t kRows = 2;

    engine::Ref<ui::Label> descriptionLabel;
    engine::Ref<ui::Sprite> boosterIcon;
    std::vector<engine::Ref<BoosterPopUpOneRow>> rows;

    static void createPopUp(GameScene* parent, Booster booster, Callback<BuyBoosterPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(Booster booster);
    Booster booster() const { return booster_; }
    SignalBoosterPack& signalBoosterClick() { return signalBoosterClick_; }

private:
    void onPackClick(const std::shared_ptr<const InnerProduct>& product);

    Booster booster_ = Booster::Breakdown;
    SignalBoosterPack signalBoosterClick_;
};

}  // namespace bw
