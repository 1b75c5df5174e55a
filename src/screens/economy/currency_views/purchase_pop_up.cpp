#include "screens/economy/currency_views/purchase_pop_up.h"

#include <memory>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/economy/currency_views/scene_prizes.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

using Icon = PaymentConfirmationInfo::Icon;

constexpr std::size_t kSlots = 3;
constexpr float kIconsY = 150.0f;
constexpr int kIconSize = 150;
constexpr float kSlotSpacing = 250.0f;
constexpr float kQuantityY = -110.0f;
constexpr float kPurchaseLabelY = -70.0f;
constexpr float kStatusY = -190.0f;
constexpr int kStatusIconSize = 80;
constexpr float kContinueY = -370.0f;

// The slots of one placing, centred in a row.
StateLayoutVariant placing(PurchaseIconsPlacingType type, const std::vector<engine::GameObject*>& slots) {
    StateLayoutVariant variant;
    variant.id = std::string(stateName(type));
    const auto count = static_cast<std::size_t>(type);
    for (std::size_t i = 0; i < count; ++i) {
        StateLayoutNode node;
        node.transform = slots[i];
        node.changePosition = true;
        node.localPosition = {(static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * kSlotSpacing, kIconsY,
                              0.0f};
        variant.visibleNodes.push_back(node);
    }
    return variant;
}

void buildPurchasePopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<PurchasePopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    popUp->purchaseIconSprites = {std::string(sprite_names::kPanelCoins), std::string(sprite_names::kPanelCoins),
                                  std::string(sprite_names::kPanelCoins), std::string(sprite_names::kPanelCrystals),
                                  std::string(sprite_names::kPanelEnergy)};
    std::vector<engine::GameObject*> slots;
    for (std::size_t i = 0; i < kSlots; ++i) {
        engine::GameObject& slot = placeObject("Slot" + std::to_string(i), content, 0.0f, kIconsY);
        popUp->purchaseIcons.emplace_back(&addBlock(slot, kIconSize, kIconSize, render::Color::white(), 2));
        popUp->purchaseQuantityLabels.emplace_back(&addPopUpText(slot, "Quantity", 0.0f, kQuantityY, 220, 64));
        slots.push_back(&slot);
    }
    auto* layout = content.addComponent<StateLayout>();
    for (auto type : {PurchaseIconsPlacingType::OneIcon, PurchaseIconsPlacingType::TwoIcons,
                      PurchaseIconsPlacingType::ThreeIcons}) {
        layout->variants.push_back(placing(type, slots));
    }
    layout->rebuildCache();
    popUp->iconsPlacingStateLayout = layout;
    for (engine::GameObject* slot : slots) slot->setActive(false);
    popUp->purchaseLabel = &addPopUpText(content, "PurchaseLabel", 0.0f, kPurchaseLabelY, 720, 70);
    popUp->purchaseStatusAllIcons = {std::string(sprite_names::kPurchaseSuccess),
                                     std::string(sprite_names::kPurchaseFailure)};
    engine::GameObject& status = placeObject("Status", content, -300.0f, kStatusY);
    popUp->purchaseStatusIcon = &addBlock(status, kStatusIconSize, kStatusIconSize, render::Color::white(), 2);
    popUp->purchaseStatusLabel = &addPopUpText(content, "StatusLabel", 50.0f, kStatusY, 560, 70);
    popUp->continueButton = &addPopUpButton(content, "Continue", 0.0f, kContinueY, "Continue");
}

std::string confirmationText(const std::string& key, std::int32_t quantity) {
    if (key.empty()) return "+0";
    return Translation::_(key, {{"added_count", std::to_string(quantity)}});
}

}  // namespace

std::string_view stateName(PurchaseIconsPlacingType type) {
    switch (type) {
        case PurchaseIconsPlacingType::OneIcon:
            return "OneIcon";
        case PurchaseIconsPlacingType::TwoIcons:
            return "TwoIcons";
        case PurchaseIconsPlacingType::ThreeIcons:
            return "ThreeIcons";
    }
    return "";
}

void PurchasePopUp::createPopUp(GameScene* parent, Params params, Callback<PurchasePopUp> callback) {
    auto shared = std::make_shared<Params>(std::move(params));
    openPopUp<PurchasePopUp>(parent, kScene, [shared, callback = std::move(callback)](PurchasePopUp* popUp) {
        if (popUp) popUp->init(std::move(*shared));
        if (callback) callback(popUp);
    });
}

void PurchasePopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildPurchasePopUp);
}

void PurchasePopUp::init(Params params) {
    currentParams_ = std::move(params);
    const bool success = currentParams_.status == Status::Success;
    const PaymentConfirmationInfo& info = currentParams_.info;
    setTitle(Translation::_(success ? "Purchase success!" : "Purchase failed!"));
    if (success) {
        if (info.transactionBenefit.crystals > 0) fillIcon(Icon::Crystals, info.transactionBenefit.crystals);
        if (info.transactionBenefit.energy > 0) fillIcon(Icon::Energy, info.transactionBenefit.energy);
        if (StateLayout* layout = iconsPlacingStateLayout.get(); layout != nullptr && countOfPurchasedItems_ > 0) {
            layout->setState(static_cast<PurchaseIconsPlacingType>(countOfPurchasedItems_));
        }
    }
    if (ui::Label* label = purchaseLabel.get()) {
        label->setText(confirmationText(success ? info.successLabel : info.failLabel, info.quantity));
    }
    if (ui::Label* label = purchaseStatusLabel.get()) {
        label->setText(Translation::_(success ? "Purchase successfully complited!" : "Purchase failed!"));
    }
    const std::size_t statusIndex = success ? 0 : 1;
    if (ui::Sprite* icon = purchaseStatusIcon.get(); icon != nullptr && statusIndex < purchaseStatusAllIcons.size()) {
        icon->setSprite(purchaseStatusAllIcons[statusIndex]);
    }
    if (CandyButton* button = continueButton.get()) {
        button->signalOnClick().addListener([self = engine::Ref<PurchasePopUp>(this)] {
            if (PurchasePopUp* popUp = self.get()) popUp->onContinueClick();
        });
    }
}

void PurchasePopUp::fillIcon(Icon icon, std::int32_t amount) {
    const auto slot = static_cast<std::size_t>(countOfPurchasedItems_);
    if (slot >= purchaseIcons.size() || slot >= purchaseQuantityLabels.size()) return;
    const auto index = static_cast<std::size_t>(icon);
    if (ui::Sprite* sprite = purchaseIcons[slot].get(); sprite != nullptr && index < purchaseIconSprites.size()) {
        sprite->setSprite(purchaseIconSprites[index]);
    }
    if (ui::Label* label = purchaseQuantityLabels[slot].get()) label->setText("+" + std::to_string(amount));
    ++countOfPurchasedItems_;
}

void PurchasePopUp::onContinueClick() {
    if (hideStarted()) return;
    const BonusGift& benefit = currentParams_.info.transactionBenefit;
    if (currentParams_.status != Status::Success || animationStarted_) {
        close();
        return;
    }
    animationStarted_ = true;
    bool started = false;
    if (benefit.crystals > 0) started |= startFlight(benefit.crystals, &ITopPanelPrizeDestinations::crystals);
    if (benefit.energy > 0) started |= startFlight(benefit.energy, &ITopPanelPrizeDestinations::energy);
    if (!started) close();
}

bool PurchasePopUp::startFlight(std::int32_t amount,
                                IConsumablePrizeDestination* (ITopPanelPrizeDestinations::*target)()) {
    const ScenePrizes prizes = ScenePrizes::of(parentScene());
    IConsumablePrizeDestination* destination = prizes.topPanel != nullptr ? (prizes.topPanel->*target)() : nullptr;
    CandyButton* button = continueButton.get();
    if (!prizes.canFly() || destination == nullptr || button == nullptr) return false;
    ++countOfActiveAnimations_;
    SceneAnimationViewerParams params;
    params.originPosition = button->transform().position();
    params.onAnimationFinished = [self = engine::Ref<PurchasePopUp>(this)] {
        if (PurchasePopUp* popUp = self.get()) popUp->onFlightEnded();
    };
    // The flight reports its end through the params.
    static_cast<void>(prizes.viewer->startAnimation(amount, *destination, std::move(params)));
    return true;
}

void PurchasePopUp::onFlightEnded() {
    if (--countOfActiveAnimations_ <= 0) close();
}

void PurchasePopUp::close() {
    if (hideStarted()) return;
    signalContinueClick_.invoke();
    hide();
}

}  // namespace bw
