#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "screens/economy/sales/sale.h"
#include "shell/scenes/game_scene.h"

namespace bw {

struct MiniRouteParams;

// The route of the offers that stay active after their end: a running offer opens by itself once per run
// and again after each level change; an expired one opens once as a last chance, whose close asks
// "Last Chance" (yes ends the offer unbought, no shows it again). A purchase ends the offer as bought; a
// failed one shows it again. The shared state lives for the engine's run.
class LastChanceOfferRoute : public std::enable_shared_from_this<LastChanceOfferRoute> {
public:
    virtual ~LastChanceOfferRoute() = default;

    // Picks one offer of the route among the active ones and shows it; `callback` when none applies.
    static void commonRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback,
                            const std::shared_ptr<LastChanceOfferRoute>& route);
    // Shows the offer at once.
    static void startRoute(GameScene* scene, const SalePtr& sale, CallbackVoid callback,
                           const std::shared_ptr<LastChanceOfferRoute>& route);
    static void fillAvailableSalesList(std::vector<std::string> ids);
    static bool isAvailableForThisRoute(const std::string& id);
    static bool isTimeToShowPopUp();

    void onClose();
    void onPurchaseEnd(bool success);
    // The pop-up could not open: the showing no longer counts as the launch's or as the last chance, and the
    // continuation runs.
    void onNotOpened();
    void openSurePopUp();
    void onSaleFinished(bool hasBought);

    // Runs the continuation once; later calls do nothing.
    void finish();

    GameScene* scene() const { return scene_.get(); }
    const SalePtr& concreteSale() const { return concreteSale_; }

    // The shared state, as tests and the developer tools read it.
    struct Shared {
        std::vector<std::string> availableSales;
        bool onStartupAutoShown = false;
        std::int32_t savedLevel = 0;
        std::string shownLastChanceSale;
    };
    static const Shared& shared();

protected:
    // Opens the route's pop-up for the offer with onClose, onPurchaseEnd and, when it cannot open, the end.
    virtual void openPopUp() = 0;

private:
    engine::Ref<GameScene> scene_;
    SalePtr concreteSale_;
    CallbackVoid lastCallback_;
    // This route's showing was counted in the shared state; cleared once its pop-up has opened.
    bool countedAutoShow_ = false;
    bool countedLastChance_ = false;
};

// Whether the scene shows sale icons (the town).
bool isSaleScene(GameScene* scene);

}  // namespace bw
