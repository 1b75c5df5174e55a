#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/ui/sprite.h"
#include "shell/prizes/bonus_gift_prize.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// One prize cell: the prize's picture (chosen by the type's state) and its quantity. Hidden when created.
class BonusGiftOnePrize : public engine::Component {
public:
    engine::Ref<ui::Sprite> spriteWidget;
    engine::Ref<CandyLabel> quantityLabel;
    engine::Ref<StateLayout> layout;
    engine::Ref<StateLayout> displayLayout;

    void init(BonusGiftPrizeType prizeType, std::int32_t quantity, DisplayLayout display);
    // "x" followed by the quantity.
    void setQuantity(std::int32_t quantity);
    // The widget on the cell's object takes the size.
    void setSize(int height, int width);

    BonusGiftPrizeType type() const { return type_; }
    void setType(BonusGiftPrizeType type) { type_ = type; }
    std::int32_t itemsQuantity() const { return itemsQuantity_; }
    void setItemsQuantity(std::int32_t quantity) { itemsQuantity_ = quantity; }
    float spriteSize() const;
    // The picture once per item, and the cell's world position once per item.
    std::vector<std::string> spritesByQuantity() const;
    std::vector<engine::Vector3> positionsByQuantity() const;

protected:
    void awake() override;

private:
    BonusGiftPrizeType type_ = BonusGiftPrizeType::Coins;
    std::int32_t itemsQuantity_ = 0;
};

}  // namespace bw
