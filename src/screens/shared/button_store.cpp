/*
 * Decides at start whether the store button's attention mark shows, and takes it down at the first
 * click by way of a listener that removes itself.
 */
#include "screens/shared/button_store.h"

#include "screens/store/daily_deals_manager.h"

namespace bw {

void ButtonStore::start() {
    if (GGButton* clicked = button.get()) {
        // The listener holds a reference that it checks on each click, not a bare this.
        clickListener_ = clicked->signalOnClick().addListener([self = engine::Ref<ButtonStore>(this)] {
            if (ButtonStore* store = self.get()) store->hideAttentionIcon();
        });
    }
    // Without a deals manager the day does not count as new and the mark is hidden.
    const bool newDay = DailyDealsManager::hasInstance() && !DailyDealsManager::Instance().isSameDay();
    if (newDay) {
        showAttentionIcon();
    } else if (engine::GameObject* icon = attentionIcon.get()) {
        icon->setActive(false);
    }
}

void ButtonStore::showAttentionIcon() {
    if (engine::GameObject* icon = attentionIcon.get()) icon->setActive(true);
}

void ButtonStore::hideAttentionIcon() {
    if (engine::GameObject* icon = attentionIcon.get()) icon->setActive(false);
    if (GGButton* clicked = button.get(); clicked && clickListener_) {
        clicked->signalOnClick().removeListener(*clickListener_);
    }
    // Cleared so that a later call has no listener to remove.
    clickListener_.reset();
}

}  // namespace bw
