/*
 * Keeps a booster button's number in step with the stock that BoosterManager publishes. An amount
 * is recorded and then handed to updateCount, while updateDisplay is the step that writes a number
 * to the button. The booster is read once, in the constructor, so the button must already be on
 * the object with its booster set; a later setBooster doesn't move the subscription.
 */
#include "screens/economy/booster_screens/booster_button_auto_update.h"

#include "core/subjects/root_subject_context.h"
#include "game/economy/wallet/booster_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace bw {

BoosterButtonAutoUpdate::BoosterButtonAutoUpdate() {
    button_ = engine::Ref<BoosterButton>(getComponent<BoosterButton>());
    BoosterButton* button = button_.get();
    if (button == nullptr) {
        engine::Log::error("[BoosterButtonAutoUpdate] no booster button on " + gameObject().name());
        return;
    }
    // A booster without a server id gets no subscription, so getCurrentCount keeps answering with
    // the button's own number.
    if (!boosterServerId(button->booster())) return;
    auto* context = gameObject().addComponent<RootSubjectContext>();
    BoosterManager::Instance()
        .getBoosterQuantitySubject(button->booster())
        .subscribe(
            context,
            SubjectHandler<std::int32_t>([self = engine::Ref<BoosterButtonAutoUpdate>(this)](std::int32_t amount) {
                if (BoosterButtonAutoUpdate* counter = self.get()) {
                    // Stored first, so getCurrentCount already gives the new stock while
                    // updateCount runs.
                    counter->published_ = amount;
                    counter->updateCount(amount);
                }
            }),
            false);
}

std::optional<std::string> BoosterButtonAutoUpdate::flyingPrizeTemplate() const {
    const BoosterButton* button = button_.get();
    if (button == nullptr || button->flyingPrizeTemplate.empty()) return std::nullopt;
    return button->flyingPrizeTemplate;
}

std::int32_t BoosterButtonAutoUpdate::getCurrentCount() const {
    if (published_) return *published_;
    const BoosterButton* button = button_.get();
    return button != nullptr ? button->quantity() : 0;
}

void BoosterButtonAutoUpdate::updateDisplay(std::int32_t newCount) {
    if (BoosterButton* button = button_.get()) button->setQuantity(newCount);
}

}  // namespace bw
