#include "screens/economy/currency_views/pop_up_purchase_item.h"

#include "core/resources/sprite_names.h"
#include "core/time/time_format_ms.h"
#include "shell/resources/global_icon_storage.h"

namespace bw {

namespace {

void setText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* target = label.get()) target->setText(text);
}

void setSprite(const engine::Ref<ui::Sprite>& sprite, const std::optional<std::string>& name) {
    if (ui::Sprite* target = sprite.get(); target != nullptr && name) target->setSprite(*name);
}

std::optional<std::string> storedIcon(IconStorage GlobalIconStorage::*storage, const std::string& name) {
    GlobalIconStorage* icons = GlobalIconStorage::Instance();
    if (icons == nullptr) return std::nullopt;
    return (icons->*storage).getIcon(name);
}

}  // namespace

std::string_view stateName(PopUpPurchaseItem::PurchaseModeState state) {
    switch (state) {
        case PopUpPurchaseItem::PurchaseModeState::Booster:
            return "Booster";
        case PopUpPurchaseItem::PurchaseModeState::Coins:
            return "Coins";
        case PopUpPurchaseItem::PurchaseModeState::Energy:
            return "Energy";
    }
    return "";
}

std::string boosterSpriteName(Booster booster) {
    return std::string(sprite_names::kBoosterIconsFolder) + std::string(boosterName(booster));
}

void PopUpPurchaseItem::init(const Item& item) {
    cachedItem_ = item;
    state_ = item.state;
    hasItem_ = true;
    const std::string amount = std::to_string(item.quantity);
    const std::string duration = TimeFormatMS::formatTimeSingleComponent(item.quantity);
    switch (item.state) {
        case PurchaseModeState::Booster:
            setSprite(iconSprite, boosterSpriteName(item.boosterId));
            setText(isNewDesign ? boostersQuantity : quantity, isNewDesign ? amount : "x" + amount);
            break;
        case PurchaseModeState::Coins:
            if (isNewDesign) {
                setText(coinsQuantity, amount);
            } else {
                setSprite(iconSprite, storedIcon(&GlobalIconStorage::coinsStorage, item.iconName));
                setText(quantity, "x" + amount);
            }
            break;
        case PurchaseModeState::Energy:
            if (!isNewDesign) setSprite(iconSprite, storedIcon(&GlobalIconStorage::livesStorage, item.iconName));
            setText(livesQuantity, duration);
            break;
    }
    if (StateLayout* layout = purchaseModeStateLayout.get()) layout->setState(item.state);
}

ui::Sprite* PopUpPurchaseItem::getIconSprite() const {
    if (isNewDesign && state_ == PurchaseModeState::Coins && coinsSprite) return coinsSprite.get();
    if (isNewDesign && state_ == PurchaseModeState::Energy && livesSprite) return livesSprite.get();
    return iconSprite.get();
}

}  // namespace bw
