#pragma once

#include <string_view>

#include "game/board/model/merge_cell_content.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

enum class InventoryCellType { Full = 0, Empty = 1, Buyout = 2 };

std::string_view stateName(InventoryCellType type);

// One slot of the inventory pop-up: the stored item's picture, or an empty look.
class InventoryCell : public engine::Component {
public:
    static constexpr int kSize = 180;

    engine::Ref<ui::Sprite> cellSprite;
    engine::Ref<StateLayout> layout;
    engine::Ref<GGButton> slotButton;
    MergeCellContentPtr cellContent;
    InventoryCellType currentMode = InventoryCellType::Empty;

    // Builds a slot named "InventorySlot-{id}" under `parent`.
    static InventoryCell& create(engine::GameObject& parent, int id);

    void displayContent(MergeCellContentPtr content);
    void makeEmpty();

private:
    void setMode(InventoryCellType mode);
};

}  // namespace bw
