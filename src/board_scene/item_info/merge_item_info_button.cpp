/*
 * Turns a click on the button into a start of the item info route, with no event info and no
 * continuation.
 */
#include "board_scene/item_info/merge_item_info_button.h"

#include "board_scene/item_info/merge_info_pop_up_route.h"

namespace bw {

void MergeItemInfoButton::start() {
    if (GGButton* clicked = button.get()) {
        // The reference, unlike a captured this, lets a click after the component's end do
        // nothing.
        clicked->signalOnClick().addListener([self = engine::Ref<MergeItemInfoButton>(this)] {
            if (MergeItemInfoButton* info = self.get()) info->onClick();
        });
    }
}

void MergeItemInfoButton::onClick() {
    if (!item || isButtonDisabled) return;
    MergeInfoPopUpRoute::startRoute(item, std::nullopt, nullptr);
}

}  // namespace bw
