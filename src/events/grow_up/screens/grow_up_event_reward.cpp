/*
 * Looks up a gift by number, shows its unlimited lives and boosters, and credits it through the
 * event manager. Display and credit happen in the same init call, so initialising this view is
 * what gives the player the gift. Boosters pop in one after another, and a gift without them shows
 * the lives alone.
 */
#include "events/grow_up/screens/grow_up_event_reward.h"

#include <string>

#include <fmt/format.h>

#include "core/time/time_format_ms.h"
#include "events/grow_up/grow_up_event_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "screens/economy/currency_views/pop_up_purchase_item.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"

namespace bw {

std::string_view stateName(GrowUpEventReward::EventRewardModeState state) {
    return state == GrowUpEventReward::EventRewardModeState::UnlimLivesAndBoosters ? "UnlimLivesAndBoosters"
                                                                                   : "UnlimLives";
}

void GrowUpEventReward::init(std::int32_t giftNumber, std::int32_t giftLevel) {
    gift_ = GrowUpEventManager::getGrowUpEventGift(giftNumber);
    // Returns before design, which reads the gift without checking it; nothing is credited either.
    if (!gift_) {
        engine::Log::error(fmt::format("No gift for number: {}", giftNumber));
        return;
    }
    design();
    // giftLevel is the key that marks the gift received, so it must belong to giftNumber: 0 goes
    // with 2, 1 with 6 and 2 with 12. For a level already received the gift is still shown but not
    // credited again.
    GrowUpEventManager::Instance().scoreUpGrowUpEventGift(*gift_, giftLevel);
}

UTweenManager& GrowUpEventReward::tween() {
    if (auto* existing = gameObject().getComponent<UTweenManager>()) return *existing;
    return *gameObject().addComponent<UTweenManager>();
}

void GrowUpEventReward::design() {
    const BoostersBalanceReader::Quantities quantities = BoostersBalanceReader::getBoostersQuantities(*gift_);
    currentState_ = quantities.empty() ? EventRewardModeState::UnlimLives : EventRewardModeState::UnlimLivesAndBoosters;
    if (StateLayout* layout = eventRewardModeStateLayout.get()) layout->setState(*currentState_);
    if (!quantities.empty()) {
        float delay = 0.0f;
        for (std::size_t i = 0; i < boosters.size(); ++i) {
            UTweenable* node = boosters[i].node.get();
            if (!node) continue;
            // Each slot starts hidden and at a tenth of its size. Slots beyond the gift's boosters
            // are left that way.
            node->gameObject().setActive(false);
            node->setScale({0.1f, 0.1f});
            if (i >= quantities.size()) continue;
            const auto& [booster, amount] = quantities[i];
            if (ui::Sprite* icon = boosters[i].icon.get()) icon->setSprite(boosterSpriteName(booster));
            if (ui::Label* label = boosters[i].quantity.get()) label->setText("x" + std::to_string(amount));
            // The slot may be gone by the time the delay ends, so the step checks a reference
            // instead of keeping a bare pointer.
            const engine::Ref<UTweenable> shown(node);
            TweenActionPtr pop = UTweenAction::DelayTime(delay);
            pop->then(UTweenAction::CallFunc([shown] {
                if (shown) shown->gameObject().setActive(true);
            }));
            pop->then(UTweenAction::ScaleTo(BOOSTER_SCALE_DURATION, 1.0f));
            tween().runAction(node, pop);
            // Each booster waits for the one before to finish growing plus a pause. The first
            // starts at 0, the second after one scale duration and one pause.
            delay += BOOSTER_SCALE_DURATION + PAUSE_BETWEEN_BOOSTERS_ANIMATION;
        }
    }
    if (ui::Label* label = unlimitedLivesLabel.get())
        label->setText(TimeFormatMS::formatTimeSingleComponent(gift_->unlimitedEnergy));
}

}  // namespace bw
