#pragma once

#include <memory>
#include <optional>

#include "config/game_features.h"
#include "events/piggy/piggy_event_manager.h"
#include "events/piggy/update_piggy_event_action.h"
#include "game/board/model/merge_item.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/payment_transaction.h"
#include "support/board/board_fixture.h"
#include "support/economy/economy_fixture.h"

namespace bw::test {

constexpr std::int64_t kHourMs = 3'600'000;

// The piggy bank's groups: "piggy" 0..2 (crystals), "piggy-creator" 0 and "piggy-gift-chest" 0.
inline void addPiggyGroups(FixtureCatalogue& catalogue) {
    std::vector<MergeItemPtr> crystals;
    for (int level = 0; level < 3; ++level) {
        auto item = std::make_shared<MergeItem>();
        item->mergeConsumableType = MergeConsumableType::PiggyBank;
        item->consumableAmount = 5 * (level + 1);
        crystals.push_back(item);
    }
    catalogue.addGroup("piggy", crystals);
    catalogue.addChain("piggy-creator", 1);
    catalogue.addChain("piggy-gift-chest", 1);
}

inline FeatureSwitches piggySwitch(bool on) {
    FeatureSwitches switches;
    switches.piggyBankFeature = on;
    return switches;
}

// The economy of `Base` (an economy fixture) with the piggy groups in the catalogue, a player of level 3 and a
// piggy-bank manager started over them; the switch as the test asks.
template <class Base>
class PiggyFixtureOn : public Base {
protected:
    explicit PiggyFixtureOn(bool switchOn = true) : switches(piggySwitch(switchOn)) {
        addPiggyGroups(catalogue);
        BalancesManager::Instance().init();
        ExperienceManager::Instance().currentLevel().setValue(3);
        PiggyEventManager::installForTests(&manager);
        manager.init();
    }
    ~PiggyFixtureOn() override { PiggyEventManager::installForTests(nullptr); }

    // Puts the event in the record as the game server would have it.
    void storeEvent(const PlayerPiggyEvent& event) {
        this->queue.pending.addAction(std::make_shared<UpdatePiggyEventAction>(event), PendingActionMode::SaveLater);
    }
    // An event started the given hours ago with the bank given.
    static PlayerPiggyEvent startedAgo(std::int64_t hours, std::int32_t coins = 0) {
        PlayerPiggyEvent event;
        event.piggyStart = BackendTime::BackendNow() - hours * kHourMs;
        event.piggyCoins = coins;
        return event;
    }
    void setBalance(std::string_view currency, std::int32_t amount) {
        const std::int32_t now = BalancesManager::Instance().getBalance(currency).value();
        if (amount > now) {
            this->queue.pending.addAction(
                std::make_shared<BalancesAddToBalanceAction>(std::string(currency), amount - now),
                PendingActionMode::SaveLater);
        } else if (amount < now) {
            this->queue.pending.addAction(
                std::make_shared<BalancesSubtractFromBalanceAction>(std::string(currency), now - amount),
                PendingActionMode::SaveLater);
        }
    }
    void addPayment(std::int32_t dollars) {
        this->record().coreData->transactions.push_back(PaymentTransaction{"p_x", "", dollars, 1, false}.toRecord());
    }
    PlayerPiggyEvent recordEvent() { return readPiggyEvent(this->record()); }

    ScopedFeatureSwitches switches;
    FixtureCatalogue catalogue;
    ScopedCatalogue scopedCatalogue{catalogue};
    PiggyEventManager manager;
};

using PiggyFixture = PiggyFixtureOn<EconomyFixture>;

}  // namespace bw::test
