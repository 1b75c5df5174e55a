/*
 * Shows item requirements and prizes. initMergeItemViewer hands a list of quantities to viewers by
 * position, and hides the viewers left over. A requirement viewer keeps its quantity and table
 * controller, and refresh() works out its whole look from these two, either straight from init()
 * or when the table's items change. The prize viewer reduces a prize to one mode, which selects
 * its state.
 */
#include "board_scene/item_info/merge_item_viewers.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/resources/sprite_names.h"
#include "platform/engine/log.h"
#include "shell/widgets/candy_label.h"

namespace bw {

namespace {

// Throws instead of returning null, so callers can use the result unchecked.
MergeItemPtr requiredItem(const MergeItemQuantity& quantity) {
    MergeItemPtr item = quantity.item();
    if (!item) throw std::runtime_error("Missing item " + quantity.mergeItemSerializationId);
    return item;
}

}  // namespace

void MergeItemQuantityViewers::initMergeItemViewer(const std::vector<IMergeItemQuantityViewer*>& viewers,
                                                   const std::vector<MergeItemQuantity>& items,
                                                   IMergeTableController* tableController, ISubjectContext* context) {
    try {
        // With 3 viewers and 2 items, two are filled and the third is hidden; with more items than
        // viewers, the extra items are not shown.
        const std::size_t filled = std::min(viewers.size(), items.size());
        for (std::size_t i = 0; i < filled; ++i) {
            // Checked before the viewer is touched. A missing item leaves both loops: the viewers
            // before it stay filled, the rest keep their state, and the error is logged below.
            requiredItem(items[i]);
            if (viewers[i] == nullptr) continue;
            // A context makes the viewer follow the table; without one it is filled once.
            if (context != nullptr) {
                viewers[i]->initInteractive(*context, tableController, items[i]);
            } else {
                viewers[i]->init(tableController, items[i]);
            }
            viewers[i]->setVisible(true);
        }
        for (std::size_t i = filled; i < viewers.size(); ++i) {
            if (viewers[i] != nullptr) viewers[i]->setVisible(false);
        }
    } catch (const std::exception& error) {
        engine::Log::exception(error.what());
    }
}

void MergeItemRequirementViewer::init(IMergeTableController* tableController, const MergeItemQuantity& itemQuantity) {
    tableController_ = tableController;
    itemQuantity_ = itemQuantity;
    refresh();
}

void MergeItemRequirementViewer::initInteractive(ISubjectContext& context, IMergeTableController* tableController,
                                                 const MergeItemQuantity& itemQuantity) {
    tableController_ = tableController;
    itemQuantity_ = itemQuantity;
    // Without a controller there is nothing to subscribe to, so the viewer is filled once with an
    // amount of 0.
    if (tableController_ == nullptr) {
        refresh();
        return;
    }
    // The subscription is tied to the context, which may outlast the viewer, hence the reference
    // in the handler. The value passed in is ignored, as refresh() asks the controller for the
    // amount itself.
    tableController_->onItemsOnTableChanged().subscribe(
        &context,
        [self = engine::Ref<MergeItemRequirementViewer>(this)](const std::int32_t&) {
            if (MergeItemRequirementViewer* viewer = self.get()) viewer->refresh();
        },
        false);
}

std::optional<std::string> MergeItemRequirementViewer::itemId() const {
    // Nothing is known until one of the init methods has stored a quantity.
    if (!itemQuantity_) return std::nullopt;
    return itemQuantity_->mergeItemSerializationId;
}

void MergeItemRequirementViewer::refresh() {
    if (!itemQuantity_) return;
    const std::int32_t have =
        tableController_ != nullptr ? tableController_->getItemsAmount(itemQuantity_->mergeItemSerializationId) : 0;
    // The amount on the table isn't capped: with 3 required, 2 reads 2/3 and is unmet, while 4
    // reads 4/3 and is met.
    const bool met = have >= itemQuantity_->amount;
    if (ui::Label* label = quantityLabel.get()) {
        label->setColor(CandyLabel::getColorNotNull(met ? CandyLabel::LabelColor::PopUpLabelColor
                                                        : CandyLabel::LabelColor::ColorLose));
    }
    if (engine::GameObject* mark = checkbox.get()) mark->setActive(met);
    if (engine::GameObject* background = collectedBackground.get()) background->setActive(met);
    // Throws for an item that can't be resolved, before the icon, the text and the info button are
    // changed.
    const MergeItemPtr item = requiredItem(*itemQuantity_);
    if (ui::Sprite* icon = itemIcon.get()) icon->setSprite(sprite_names::item(item->groupId, item->level));
    if (ui::Label* label = quantityLabel.get()) label->setText(fmt::format("{}/{}", have, itemQuantity_->amount));
    if (MergeItemInfoButton* info = infoButton.get()) info->setItem(item);
}

std::string_view stateName(ExtendedMergeItemPrizeViewer::Mode mode) {
    switch (mode) {
        case ExtendedMergeItemPrizeViewer::Mode::MergeItem:
            return "MergeItem";
        case ExtendedMergeItemPrizeViewer::Mode::Experience:
            return "Experience";
        case ExtendedMergeItemPrizeViewer::Mode::None:
            break;
    }
    // Reached by None and by a value outside the enum.
    return "None";
}

void ExtendedMergeItemPrizeViewer::init(const ExtendedMergeItemPrize& prize) {
    // The item wins: a prize with both an item and experience shows only the item. Experience of 0
    // or less without an item gives None.
    if (prize.mergeItem) {
        mode_ = Mode::MergeItem;
        if (ui::Sprite* icon = mergeItemIcon.get()) {
            icon->setSprite(sprite_names::item(prize.mergeItem->groupId, prize.mergeItem->level));
        }
    } else if (prize.experience > 0) {
        mode_ = Mode::Experience;
        if (ui::Label* label = quantityLabel.get()) label->setText(std::to_string(prize.experience));
    } else {
        mode_ = Mode::None;
    }
    // Switched last, when the content of the chosen mode is already in place.
    if (StateLayout* states = stateLayout.get()) states->setState(stateName(mode_));
}

}  // namespace bw
