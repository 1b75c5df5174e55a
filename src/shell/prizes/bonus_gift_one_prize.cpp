/*
 * Shows one prize and supplies the lists that a fly animation needs. init sets the type, the
 * states and the quantity, and the sprite and position lists are then derived from that quantity.
 */
#include "shell/prizes/bonus_gift_one_prize.h"

#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"

#include <algorithm>

namespace bw {

// Hides the cell until init gives it a quantity above 0; init must therefore come after awake, or
// the cell would be hidden again.
void BonusGiftOnePrize::awake() {
    gameObject().setActive(false);
}

void BonusGiftOnePrize::init(BonusGiftPrizeType prizeType, std::int32_t quantity, DisplayLayout display) {
    type_ = prizeType;
    if (StateLayout* types = layout.get()) types->setState(prizeType);
    if (StateLayout* displays = displayLayout.get()) displays->setState(display);
    setQuantity(quantity);
    gameObject().setActive(quantity > 0);
}

// Changes label and stored quantity together, whereas setItemsQuantity leaves the label as it is.
void BonusGiftOnePrize::setQuantity(std::int32_t quantity) {
    if (CandyLabel* label = quantityLabel.get()) label->setText("x" + std::to_string(quantity));
    itemsQuantity_ = quantity;
}

void BonusGiftOnePrize::setSize(int height, int width) {
    if (auto* widget = gameObject().getComponent<ui::Widget>()) widget->setSize(width, height);
}

float BonusGiftOnePrize::spriteSize() const {
    const ui::Sprite* picture = spriteWidget.get();
    return picture != nullptr ? static_cast<float>(picture->width()) : 0.0f;
}

std::vector<std::string> BonusGiftOnePrize::spritesByQuantity() const {
    const ui::Sprite* picture = spriteWidget.get();
    const std::string name = picture != nullptr ? picture->spriteName() : std::string();
    // The clamp matters because a negative quantity would turn into a huge size_t. A quantity of 3
    // gives three equal names, and -1 gives an empty list.
    return std::vector<std::string>(static_cast<std::size_t>(std::max(itemsQuantity_, 0)), name);
}

std::vector<engine::Vector3> BonusGiftOnePrize::positionsByQuantity() const {
    return std::vector<engine::Vector3>(static_cast<std::size_t>(std::max(itemsQuantity_, 0)), transform().position());
}

}  // namespace bw
