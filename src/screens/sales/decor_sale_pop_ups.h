/*
 * Declares the decoration offers as a small hierarchy in which the base runs the filling and the
 * subclasses supply what differs. A subclass's showPopUp passes its own type and scene name to
 * showDecorPopUp, which opens the scene and calls init on the pop-up. The same kScene is used for
 * registration, so a scene must be registered through registerScenes before it is shown.
 */
#pragma once

#include <string>

#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "screens/sales/offer_pop_up.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

// The base of the decoration offers: a title, the offer's reward and one buy button.
class DecorSalePopUp : public OfferPopUp {
public:
    engine::Ref<ui::Label> popUpTitle;
    engine::Ref<CandyButton> buySaleButton;

    // Not virtual: the order of the steps is fixed here, and a subclass changes the outcome
    // through getPopUpTitle and initRewards.
    void init(const SalePtr& shown);
    virtual std::string getPopUpTitle() const;
    // Called by init after the sale is kept, so an override may use purchaseInfo.
    virtual void initRewards() = 0;

    static void registerScenes(engine::SceneManager& scenes);

protected:
    // T must derive from DecorSalePopUp because the lambda calls its init. The sale is captured by
    // copy.
    template <std::derived_from<DecorSalePopUp> T>
    static void showDecorPopUp(GameScene* parent, const char* scene, const SalePtr& sale,
                               OfferPopUpCallbacks callbacks) {
        showOfferPopUp<T>(parent, scene, std::move(callbacks), [sale](T& popUp) { popUp.init(sale); });
    }
};

// The pet-lover offers' pop-ups: their reward label shows 0.
class PetLoverPopUp : public DecorSalePopUp {
public:
    engine::Ref<ui::Label> rewardLabel;
    void initRewards() override;
};

class PetLoverDogPopUp : public PetLoverPopUp {
public:
    static constexpr const char* kScene = "PetLoverSaleDog";
    static void showPopUp(GameScene* parent, const SalePtr& sale, OfferPopUpCallbacks callbacks) {
        showDecorPopUp<PetLoverDogPopUp>(parent, kScene, sale, std::move(callbacks));
    }
};

class PetLoverOrchidPopUp : public PetLoverPopUp {
public:
    static constexpr const char* kScene = "PetLoverSaleOrchid";
    static void showPopUp(GameScene* parent, const SalePtr& sale, OfferPopUpCallbacks callbacks) {
        showDecorPopUp<PetLoverOrchidPopUp>(parent, kScene, sale, std::move(callbacks));
    }
};

// The interior-decorator offer: the crystals of its gift. Its title is the pet lovers' one.
class InteriorDecoratorSalePopUp : public DecorSalePopUp {
public:
    static constexpr const char* kScene = "InteriorDecoratorSale";
    engine::Ref<ui::Label> crystalsRewardLabel;

    static void showPopUp(GameScene* parent, const SalePtr& sale, OfferPopUpCallbacks callbacks) {
        showDecorPopUp<InteriorDecoratorSalePopUp>(parent, kScene, sale, std::move(callbacks));
    }
    void initRewards() override;
};

}  // namespace bw
