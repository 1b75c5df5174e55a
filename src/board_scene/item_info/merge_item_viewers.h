#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board_scene/item_info/merge_item_info_button.h"
#include "core/subjects/subject_context.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/board/tables/i_merge_table_controller.h"
#include "game/content/tasks/extended_merge_item_prize.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shell/widgets/state_layout.h"

namespace bw {

// A viewer of an item amount; the interactive form follows the board while the context lives.
class IMergeItemQuantityViewer {
public:
    virtual ~IMergeItemQuantityViewer() = default;
    virtual void init(IMergeTableController* tableController, const MergeItemQuantity& itemQuantity) = 0;
    virtual void initInteractive(ISubjectContext& context, IMergeTableController* tableController,
                                 const MergeItemQuantity& itemQuantity) = 0;
    virtual void setVisible(bool visible) = 0;
};

namespace MergeItemQuantityViewers {
// Fills the viewers in order (interactively when a context is given) and hides the spare ones. An item the
// catalogue lacks stops the filling with "Missing item {id}", logged, and leaves the rest as they were.
void initMergeItemViewer(const std::vector<IMergeItemQuantityViewer*>& viewers,
                         const std::vector<MergeItemQuantity>& items, IMergeTableController* tableController,
                         ISubjectContext* context);
}  // namespace MergeItemQuantityViewers

// A required item with the player's progress towards it: "{have}/{amount}", in the losing colour while short,
// with a check mark once met.
class MergeItemRequirementViewer : public engine::Component, public IMergeItemQuantityViewer {
public:
    engine::Ref<ui::Sprite> itemIcon;
    engine::Ref<ui::Label> quantityLabel;
    engine::Ref<engine::GameObject> checkbox;
    engine::Ref<engine::GameObject> collectedBackground;
    engine::Ref<MergeItemInfoButton> infoButton;

    void init(IMergeTableController* tableController, const MergeItemQuantity& itemQuantity) override;
    void initInteractive(ISubjectContext& context, IMergeTableController* tableController,
                         const MergeItemQuantity& itemQuantity) override;
    void setVisible(bool visible) override { gameObject().setActive(visible); }
    // Throws for an item the catalogue lacks.
    void refresh();
    // None without a requirement.
    std::optional<std::string> itemId() const;

private:
    IMergeTableController* tableController_ = nullptr;
    std::optional<MergeItemQuantity> itemQuantity_;
};

// One entry of a shown prize list: an item's picture, or an experience amount.
class ExtendedMergeItemPrizeViewer : public engine::Component {
public:
    enum class Mode { None = 0, MergeItem = 1, Experience = 2 };

    engine::Ref<ui::Label> quantityLabel;
    engine::Ref<ui::Sprite> mergeItemIcon;
    engine::Ref<StateLayout> stateLayout;

    void init(const ExtendedMergeItemPrize& prize);
    Mode mode() const { return mode_; }

private:
    Mode mode_ = Mode::None;
};

std::string_view stateName(ExtendedMergeItemPrizeViewer::Mode mode);

}  // namespace bw
