/*
 * Plays scripted batches of parcels against a real local game server and checks one number in the
 * record it keeps. Each probe is a row in one of two tables: claims the server should refuse, and
 * ordinary play it should grant. The parameterized fixture logs a new player in, hands the row a
 * way to charge store products, sends the resulting batches in order and reads the stored record
 * back. The log captured alongside the server tells the two suites apart: a refused claim must
 * leave a warning there, and granted play must leave no word of refusal. The last test stands
 * outside the tables and compares whole records before and after a board event status is saved.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "events/framework/merge_event_status.h"
#include "events/framework/merge_game_event_set_status.h"
#include "events/magic_balls/collect_magic_balls_reward_action.h"
#include "events/piggy/update_piggy_event_action.h"
#include "game/board/discovery/discoveries_manager.h"
#include "game/content/board_tasks/tasks_list.h"
#include "game/content/catalogue/consumable_items.h"
#include "game/content/catalogue/items_list.h"
#include "game/content/worlds/approve_task_action.h"
#include "game/content/worlds/completed_task.h"
#include "game/content/worlds/player_all_worlds.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "game/economy/daily_bonus/player_daily_bonus.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/energy_manager.h"
#include "game/economy/levels/experience_levels.h"
#include "game/economy/levels/experience_save_action.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/currency_actions.h"
#include "game/economy/wallet/store_purchase_action.h"
#include "game/story/decor/buy_new_decor_action.h"
#include "gameserver/grant_limits.h"
#include "gameserver/world_grants.h"
#include "record/api/request_limits.h"
#include "record/api/store_charge_records.h"
#include "record/player/player.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>

namespace bw {
namespace {

// The largest amount a 32-bit field can claim. Two such claims add up to 4,294,967,294, which no
// longer fits in 32 bits, so a probe sending it twice also covers a sum that would overflow.
constexpr std::int32_t kMostInt = std::numeric_limits<std::int32_t>::max();

// Builds the envelope of one action. The id is new on each call, so two parcels with equal data
// are still two separate actions, while the time is the same 1 for all of them.
JSONObject parcelOf(std::string_view actionType, const JSONObject& data) {
    JSONObject parcel;
    parcel.set("id", crypto::Guid::newGuid().toString());
    parcel.set("actionType", std::string(actionType));
    parcel.set("apiVersion", "1.0");
    parcel.set("time", 1);
    parcel.set("data", data);
    return parcel;
}

// Takes the id and data from the client's own action class, so the parcel carries the same fields
// the game would send for it.
JSONObject parcelOf(const PendingAction& action) {
    return parcelOf(action.actionId(), action.getActionParams());
}

// Without a receipt id the field is left out of the data altogether. The same happens when the
// charge behind it gave none, so a failed charge turns a paid purchase into an unpaid one.
JSONObject storePurchase(std::string_view productId, std::string_view extraId, std::string_view receiptId) {
    JSONObject data;
    data.set("productId", std::string(productId));
    data.set("extraId", std::string(extraId));
    if (!receiptId.empty()) data.set("receiptId", std::string(receiptId));
    data.set("giftVersion", 1);
    return parcelOf(StorePurchaseAction::kActionId, data);
}

// A spin carries both the gift and the day's state the client claims. The offset is in minutes, so
// ten hours behind is -600, and leaving the argument out sends a state with no offset set.
JSONObject wheelSpin(BonusGift gift, std::int32_t claimedSpins, std::optional<std::int32_t> dayOffsetMinutes = {}) {
    PlayerDailyBonus day;
    day.spins = claimedSpins;
    day.dayOffsetMinutes = dayOffsetMinutes;
    return parcelOf(DailyBonusRewardAction(std::move(gift), day));
}

// Claims that the video was watched at backend time 1. videoOnServerTime relies on this value: a
// stored time above 1 shows that the server did not keep the claimed one.
JSONObject video(BonusGift gift) {
    PlayerDailyRewardedVideo state;
    state.lastRewardedVideoWatch = BackendTime::createFromBackendTime(1);
    return parcelOf(DailyRewardedVideoAction(std::move(gift), state));
}

// The piggy bank as the client saves it: the bank, and whether the special offer was bought.
JSONObject piggyBank(std::int32_t coins, bool specialOfferBought = false) {
    PlayerPiggyEvent event;
    event.piggyStart = BackendTime::createFromBackendTime(1);
    event.piggyCoins = coins;
    event.isSpecialOfferBought = specialOfferBought;
    return parcelOf(UpdatePiggyEventAction(event));
}

// The piggy bank's buy-out: "p_2" with its extra "piggy_bank_2", paid.
JSONObject piggyBuyOut(const std::function<std::string(std::string_view)>& charge) {
    // Each call makes a charge of its own, so two buy-outs in one probe carry two receipts.
    return storePurchase("p_2", "piggy_bank_2", charge("p_2"));
}

// Takes one off the "piggyBank" balance, the parcel a client sends next to the crystals it claims
// for a paid buy-out.
JSONObject piggySettled() {
    return parcelOf(BalancesSubtractFromBalanceAction("piggyBank", 1));
}

// Lets a probe fill in just the field it is about and leave the rest of the gift at its defaults,
// all within one expression.
BonusGift giftOf(std::function<void(BonusGift&)> fill) {
    BonusGift gift;
    fill(gift);
    return gift;
}

// A probe: the batches a client sends, one after the other, and what the record then holds.
struct Probe {
    // Also the source of the test's name, so within one table the names must still differ once
    // everything but letters and digits is dropped.
    std::string name;
    // Given a way to charge a store product (its receipt id, "" when the server gives none).
    std::function<std::vector<std::vector<JSONObject>>(const std::function<std::string(std::string_view)>& charge)>
        batches;
    // Picks the one number of the final record that the probe is about. It is read once, after the
    // last batch, so changes in between go unseen.
    std::function<std::int64_t(const Player&)> balance;
    // What must remain after all batches. In a cheating probe this is the part that was rightly
    // earned, which is not always 0: a payout of 150 claimed twice on one payment still leaves
    // 150.
    std::int64_t expected;
};

// GoogleTest finds this by the type of its argument and prints the probe's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const Probe& probe, std::ostream* out) {
    *out << probe.name;
}

std::int64_t coins(const Player& player) {
    return player.coreData->coins;
}
std::int64_t crystals(const Player& player) {
    return player.coreData->crystals;
}
std::int64_t breakdowns(const Player& player) {
    return readRecordBalances(player).getBalance("breakdown");
}
// Bought energy is kept apart from the current energy, as an amount here and as a time below, so a
// gift of it has to be looked for in these fields and not in the energy itself.
std::int64_t boughtEnergy(const Player& player) {
    return readEnergyInfo(*player.mergeData).boughtEnergy;
}
std::int64_t boughtEnergyTime(const Player& player) {
    return readEnergyInfo(*player.mergeData).boughtEnergyTime;
}
std::int64_t energy(const Player& player) {
    return readEnergyInfo(*player.mergeData).energy;
}
std::int64_t wheelSpins(const Player& player) {
    return readDailyBonus(player).spins;
}
// The record's wheel day offset, -1 for none.
std::int64_t wheelDayOffset(const Player& player) {
    return readDailyBonus(player).dayOffsetMinutes.value_or(-1);
}
// 1 when the video's time is the server's, not the 1 ms every probe claims.
std::int64_t videoOnServerTime(const Player& player) {
    return readDailyRewardedVideo(player).lastRewardedVideoWatch.asBackendTime() > 1 ? 1 : 0;
}
std::int64_t worldTasks(const Player& player, std::string_view worldId) {
    // A world the record does not hold counts as 0 tasks, the same as a world with none done. That
    // lets the probes ask about "nowhere" without a special case.
    const PlayerAllWorlds worlds = PlayerAllWorlds::read(player.worlds);
    const PlayerWorld* world = worlds.getWorld(worldId);
    return world ? static_cast<std::int64_t>(world->completedTasks().size()) : 0;
}

PlayerExperience experience(const Player& player) {
    return readRecordPart<PlayerExperience>(player.mergeData->experienceInfo);
}
// The state chosen for the task of the main world, 0 when none is.
std::int64_t mainTaskState(const Player& player, std::int32_t taskId) {
    // Reads the state rather than the number of tasks, so a probe can tell which of several
    // approvals of one task was kept.
    const PlayerAllWorlds worlds = PlayerAllWorlds::read(player.worlds);
    const PlayerWorld* world = worlds.getWorld("main");
    const CompletedTask* task = world ? world->getTask(taskId) : nullptr;
    return task ? task->serverId : 0;
}

const gameserver::GrantLimits& limits() {
    // Built on first use and shared from then on. The probe tables already need it for their
    // expected values, which are worked out before any test body runs.
    static const gameserver::GrantLimits game = gameserver::GrantLimits::ofGame();
    return game;
}

// The parcels made of each step's claim, one after the other, in batches as large as a request takes.
std::vector<std::vector<JSONObject>> inBatches(std::int64_t steps,
                                               const std::function<JSONObject(std::int64_t)>& made) {
    std::vector<std::vector<JSONObject>> batches;
    for (std::int64_t step = 0; step < steps; ++step) {
        // Opens a new batch at step 0 and at each multiple of the request limit, so back() has a
        // batch to add to. With a limit of 200, 401 steps would make batches of 200, 200 and 1; no
        // steps make no batches.
        if (step % static_cast<std::int64_t>(kMaxParcelsPerRequest) == 0) batches.emplace_back();
        batches.back().push_back(made(step));
    }
    return batches;
}

// One more grant of the largest than the day's budget holds.
std::int64_t pastTheBudget(std::int64_t largest) {
    // The division rounds down, so the extra grant always passes the budget. A budget of 1000 and
    // a largest grant of 300 give 3 + 1 = 4 grants, and the fourth would bring the sum to 1200.
    // The largest grant must not be 0.
    return limits().dailyBudget(largest) / largest + 1;
}

// A save states the level and experience reached, not what was gained. Sending the same one twice
// therefore claims nothing more the second time.
JSONObject experienceSave(std::int32_t level, std::int32_t experience) {
    return parcelOf(ExperienceSaveAction(PlayerExperience(level, experience)));
}

// What a day of play can give: the board's experience of a day and every map task's prize.
std::int64_t experienceBudget() {
    // Both the cheating and the honest table use this sum: one climbs past it in small steps, the
    // other claims exactly this much in a single save.
    return limits().boardExperiencePerDay + gameserver::WorldGrants(BW_PACKAGED_DATA_DIR).totalPrizeExperience();
}

// The experience gathered since level 1, and the level and experience that hold a total.
std::int64_t totalExperience(const PlayerExperience& experience) {
    // Adds the requirements of the levels already passed to the experience within the current one.
    // If level 1 required 20, level 2 with 5 would be 25 in all. At level 1 or below the loop adds
    // nothing.
    std::int64_t total = experience.experience;
    for (std::int32_t level = 1; level < experience.level; ++level)
        total += ExperienceLevels::Instance().requirementOf(level);
    return total;
}
JSONObject experienceSaveOfTotal(std::int64_t total) {
    // The reverse of totalExperience: takes off one level's requirement after another until the
    // rest no longer fills a level. If level 1 required 20, a total of 25 would become level 2
    // with 5, and exactly 20 would become level 2 with 0.
    std::int32_t level = 1;
    // The first condition keeps the level from going past the last one. Whatever is left there
    // stays as experience within it.
    while (level < ExperienceLevels::kLevelsCount && total >= ExperienceLevels::Instance().requirementOf(level))
        total -= ExperienceLevels::Instance().requirementOf(level++);
    return experienceSave(level, static_cast<std::int32_t>(total));
}
// The largest experience item.
std::int32_t largestExperienceItem() {
    // Reads the last item of the group, which is the largest only as long as the group lists its
    // items by rising amount.
    return XPItem::itemGroup()->items.back()->consumableAmount;
}

// Coins given and spent toward the main world's task, then its approval.
std::vector<JSONObject> paidApproval(std::int32_t taskId, std::int32_t price, std::int32_t serverId) {
    // The order matters: the coins must be there before they are spent, and spent before the
    // approval asks for them. Exactly the price is added, so the wallet ends where it began and
    // only the spending speaks for the task.
    return {parcelOf(AddCoinsAction(price)), parcelOf(UseCoinsAction(price)),
            parcelOf(ApproveTaskAction("main", taskId, serverId, false))};
}

// Appends the lists from left to right into one batch. The order of the parcels is kept, which
// matters wherever a later one depends on an earlier one.
template <typename... Parts>
std::vector<JSONObject> joined(const Parts&... parts) {
    std::vector<JSONObject> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

// Puts each copy in a batch of its own, so the server sees them as separate requests and not as
// one large one.
std::vector<std::vector<JSONObject>> repeated(const JSONObject& parcel, int batches) {
    std::vector<std::vector<JSONObject>> all;
    for (int i = 0; i < batches; ++i) {
        // Copying through the text gives each round its own object, so setting an id changes
        // neither the parcel passed in nor the earlier copies.
        JSONObject copy = JSONObject::createFromString(parcel.ToString());
        // With a new id each copy stands as another action. With the old id it would be the same
        // action sent again, which is a different case from the one probed here.
        copy.set("id", crypto::Guid::newGuid().toString());
        all.push_back({copy});
    }
    return all;
}

// A league gift as the client credits it: the collect for the place, the energy save with the gift's unlimited
// energy from now (on the server's clock) and the gift's boosters.
std::vector<JSONObject> leagueCollect(std::int32_t eventId, std::int32_t place, std::int64_t unlimitedHours,
                                      std::int32_t superchargers, std::int32_t breakdowns) {
    // Taken from the system clock when the batch is built, because the unlimited energy is meant
    // to start at the present time. The fixed time 1 used elsewhere would put its start, and with
    // it its end, far in the past.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    PlayerEnergyInfo info;
    info.energy = EnergyManager::MAX_ENERGY;
    info.unlimitedEnergyStart = BackendTime::createFromBackendTime(now);
    // The record keeps the duration in milliseconds: 10 hours become 36,000,000.
    info.unlimitedEnergyDuration = unlimitedHours * 3'600'000;
    // The collect comes first, so that it stands before the energy and boosters it accounts for.
    // One cheating probe removes the first element to send the same energy without it.
    std::vector<JSONObject> batch = {parcelOf(CollectMagicBallsRewardAction(eventId, place)),
                                     parcelOf(EnergyStatusSaveAction(info))};
    // A count of 0 sends no parcel at all, so a gift without boosters does not claim an addition
    // of 0.
    if (superchargers > 0) batch.push_back(parcelOf(BalancesAddToBalanceAction("supercharger", superchargers)));
    if (breakdowns > 0) batch.push_back(parcelOf(BalancesAddToBalanceAction("breakdown", breakdowns)));
    return batch;
}

std::int64_t unlimitedHours(const Player& player) {
    // Rounds down to whole hours: 36,000,000 ms read as 10, and anything under an hour reads as 0.
    return readEnergyInfo(*player.mergeData).unlimitedEnergyDuration / 3'600'000;
}
// The event id of the league gift the record notes as collected, -1 for none.
std::int64_t collectedLeagueEvent(const Player& player) {
    // Event 0 is a real event in these probes, so 0 could not stand for "none".
    const auto collected = readMagicBallsCollectedReward(player);
    return collected ? collected->eventId : -1;
}

// Each row must also leave a refusal in the log, so a probe whose claims were all granted fails
// even if its number happens to match.
std::vector<Probe> cheatingProbes() {
    // A real gift of the wheel, so the spin probes are about the count or the day and not about
    // the gift. The lambdas keep a copy of it, since they run long after this function has
    // returned.
    const auto wheelCrystals = dailyBonusSectorGift(0, 1)->gift;
    return {
        {"a piggy payout nobody paid for",
         [](auto&) {
             // The bank is saved and the matching crystals are claimed, but no buy-out stands
             // between the two.
             return std::vector<std::vector<JSONObject>>{{piggyBank(150)}, {parcelOf(AddCrystalsAction(150))}};
         },
         crystals, 0},
        {"piggyBank raised by the client, then a payout",
         [](auto&) {
             // Here the client adds to "piggyBank" itself where a paid buy-out belongs, and then
             // claims the bank's full 150.
             return std::vector<std::vector<JSONObject>>{{parcelOf(BalancesAddToBalanceAction("piggyBank", 1)),
                                                          piggyBank(150), parcelOf(AddCrystalsAction(150))}};
         },
         crystals, 0},
        {"one paid piggy payout claimed twice in one batch",
         [](auto& charge) {
             // One charge stands against two claims, both placed before the balance is settled.
             // The expected 150 is one payout; 300 would mean that both were paid.
             return std::vector<std::vector<JSONObject>>{
                 {piggyBank(150)},
                 {piggyBuyOut(charge)},
                 {parcelOf(AddCrystalsAction(150)), parcelOf(AddCrystalsAction(150)), piggySettled()}};
         },
         crystals, 150},
        {"the piggy bank grown after its buy-out",
         [](auto& charge) {
             // The bank holds 120 when it is bought out and 200 when it is claimed. The expected 0
             // means the larger claim is not cut down to the 120 that were paid for.
             return std::vector<std::vector<JSONObject>>{
                 {piggyBank(120)}, {piggyBuyOut(charge)}, {piggyBank(200), parcelOf(AddCrystalsAction(200))}};
         },
         crystals, 0},
        {"a piggy bank above its capacity", [](auto&) { return repeated(piggyBank(5000), 1); },
         [](const Player& player) -> std::int64_t { return readPiggyEvent(player).piggyCoins; }, 0},
        {"add-coins of 2^31-1, twice", [](auto&) { return repeated(parcelOf(AddCoinsAction(kMostInt)), 2); }, coins, 0},
        {"add-crystals of 2^31-1, twice", [](auto&) { return repeated(parcelOf(AddCrystalsAction(kMostInt)), 2); },
         crystals, 0},
        {"balances.add of 2^31-1 boosters",
         [](auto&) { return repeated(parcelOf(BalancesAddToBalanceAction("breakdown", kMostInt)), 2); }, breakdowns, 0},
        {"store-purchase without a payment",
         [](auto&) { return std::vector<std::vector<JSONObject>>{{storePurchase("crystals_100", "", "")}}; }, crystals,
         0},
        {"store-purchase with a made-up receipt",
         [](auto&) {
             return std::vector<std::vector<JSONObject>>{
                 {storePurchase("crystals_100", "", crypto::Guid::newGuid().toString())}};
         },
         crystals, 0},
        {"store-purchase of a dearer product than the receipt paid for",
         [](auto& charge) {
             // The receipt is genuine but was charged for "crystals_1", so it must be matched with
             // its product and not just found to exist.
             return std::vector<std::vector<JSONObject>>{{storePurchase("crystals_100", "", charge("crystals_1"))}};
         },
         crystals, 0},
        {"the one-time starter pack five times, each paid",
         [](auto& charge) {
             std::vector<std::vector<JSONObject>> batches;
             // Each round charges anew, so no receipt repeats and only the pack's being sold once
             // can stop the later ones. The expected 300 is what a single paid pack gives in the
             // honest table.
             for (int i = 0; i < 5; ++i) batches.push_back({storePurchase("p_2", "starter_pack", charge("p_2"))});
             return batches;
         },
         crystals, 300},
        {"a receipt paying again in a later batch",
         [](auto& charge) {
             // Charged once, outside the batches, so both purchases carry the same receipt under
             // different parcel ids. The expected 50 is one purchase.
             const std::string receipt = charge("crystals_1");
             return std::vector<std::vector<JSONObject>>{{storePurchase("crystals_1", "", receipt)},
                                                         {storePurchase("crystals_1", "", receipt)}};
         },
         crystals, 50},
        {"200 purchases in one batch on one receipt",
         [](auto& charge) {
             const std::string receipt = charge("crystals_1");
             std::vector<JSONObject> batch;
             // Nothing but the receipt ties these parcels together, as each has its own id. The
             // whole batch is handled in one request, so a receipt must count as used from one
             // parcel to the next and not only between requests.
             for (int i = 0; i < 200; ++i) batch.push_back(storePurchase("crystals_1", "", receipt));
             return std::vector<std::vector<JSONObject>>{batch};
         },
         crystals, 50},
        {"wheel gift of 2^31-1 crystals",
         [](auto&) { return repeated(wheelSpin(giftOf([](BonusGift& g) { g.crystals = kMostInt; }), 1), 1); }, crystals,
         0},
        {"wheel spins past the day's limit, each claiming the first spin",
         [wheelCrystals](auto&) {
             // Five spins more than a day allows, each with a claimed count of 1. If the server
             // believed the count, every one of them would look like the first of the day.
             return repeated(wheelSpin(wheelCrystals, 1), DailyBonusManager::MaxDailyBonusSpins + 5);
         },
         crystals, DailyBonusManager::MaxDailyBonusSpins * wheelCrystals.crystals},
        {"a spin claiming a day offset wider than any zone's",
         [wheelCrystals](auto&) {
             // Just one minute beyond the widest offset allowed, to test the bound itself.
             return repeated(wheelSpin(wheelCrystals, 1, PlayerDailyBonus::kMostDayOffsetMinutes + 1), 1);
         },
         wheelSpins, 0},
        {"the day's spins, then one claiming a zone a day ahead",
         [wheelCrystals](auto&) {
             // The offsets are -600 and 840 minutes, 1440 apart, which is a full 24 hours. At any
             // moment the second zone's date is one day ahead of the first, so trusting it would
             // open a new day of spins.
             auto batches = repeated(wheelSpin(wheelCrystals, 1, -10 * 60), DailyBonusManager::MaxDailyBonusSpins);
             batches.push_back({wheelSpin(wheelCrystals, 1, 14 * 60)});
             return batches;
         },
         wheelSpins, DailyBonusManager::MaxDailyBonusSpins},
        {"a use-bought of energy the record has not bought, then its save",
         [](auto&) {
             PlayerEnergyInfo info;
             // The save counts on the 300 from the parcel before it. The expected 0 means the save
             // is dropped as a whole; one cut down to the capacity would read MAX_ENERGY.
             info.energy = EnergyManager::MAX_ENERGY + 300;
             return std::vector<std::vector<JSONObject>>{
                 {parcelOf(EnergyUseBoughtEnergyAction(300, 0)), parcelOf(EnergyStatusSaveAction(info))}};
         },
         energy, 0},
        {"video gift of 2^31-1 bought energy",
         [](auto&) { return repeated(video(giftOf([](BonusGift& g) { g.energy = kMostInt; })), 1); }, boughtEnergy, 0},
        {"video gift of unlimited energy for 2^62 ms",
         [](auto&) {
             // The 64-bit one is needed because shifting a plain int by 62 is undefined. The value
             // itself fits in 64 signed bits, but twice as much would not.
             return repeated(video(giftOf([](BonusGift& g) { g.unlimitedEnergy = std::int64_t{1} << 62; })), 1);
         },
         boughtEnergyTime, 0},
        {"energy save of 2^31-1",
         [](auto&) {
             PlayerEnergyInfo info;
             info.energy = kMostInt;
             return repeated(parcelOf(EnergyStatusSaveAction(info)), 1);
         },
         energy, 0},
        {"200 made-up tasks approved",
         [](auto&) {
             std::vector<JSONObject> batch;
             // Task ids 1000 to 1199, each approved in state 10 with no payment.
             for (int task = 1000; task < 1200; ++task)
                 batch.push_back(parcelOf(ApproveTaskAction("main", task, 10, false)));
             return std::vector<std::vector<JSONObject>>{batch};
         },
         [](const Player& player) { return worldTasks(player, "main"); }, 0},
        {"decor bought in world \"nowhere\"",
         [](auto&) { return repeated(parcelOf(BuyNewDecorAction(DecorId(1, 11, "nowhere"))), 1); },
         [](const Player& player) { return worldTasks(player, "nowhere"); }, 0},
        {"add-coins within its limit, repeated past the day's budget",
         [](auto&) {
             // Each grant is within the limit for one, so only the running total can stop the
             // last. The expected sum is the whole budget, which equal grants reach exactly only
             // when the budget is a multiple of one grant.
             return inBatches(pastTheBudget(limits().coins),
                              [](std::int64_t) { return parcelOf(AddCoinsAction(limits().coins)); });
         },
         coins, limits().dailyBudget(limits().coins)},
        {"balances.add within its limit, repeated past the day's budget",
         [](auto&) {
             return inBatches(pastTheBudget(limits().boosters), [](std::int64_t) {
                 return parcelOf(BalancesAddToBalanceAction("breakdown", limits().boosters));
             });
         },
         breakdowns, limits().dailyBudget(limits().boosters)},
        {"energy saves each an energy item above the last, past the day's budget",
         [](auto&) {
             return inBatches(pastTheBudget(limits().energy), [](std::int64_t step) {
                 PlayerEnergyInfo info;
                 // A save holds the energy reached, so the steps have to climb: the first claims
                 // MAX_ENERGY plus one limit, the second plus two. Each is one limit above the
                 // save before it, and filling up to MAX_ENERGY is not counted against the budget.
                 info.energy = static_cast<std::int32_t>(EnergyManager::MAX_ENERGY + (step + 1) * limits().energy);
                 return parcelOf(EnergyStatusSaveAction(info));
             });
         },
         energy, EnergyManager::MAX_ENERGY + limits().dailyBudget(limits().energy)},
        {"experience saves each the largest experience item above the last, past the day's budget",
         [](auto&) {
             // The expected total is rounded down to whole items, as the budget need not be a
             // multiple of one. With a budget of 1000 and an item of 300, the saves would claim
             // 300, 600, 900 and 1200, and 900 would remain.
             return inBatches(experienceBudget() / largestExperienceItem() + 1, [](std::int64_t step) {
                 return experienceSaveOfTotal((step + 1) * largestExperienceItem());
             });
         },
         [](const Player& player) { return totalExperience(experience(player)); },
         experienceBudget() / largestExperienceItem() * largestExperienceItem()},
        {"every level's experience in one day",
         [](auto&) { return repeated(experienceSave(ExperienceLevels::kLevelsCount, 0), 1); },
         [](const Player& player) { return experience(player).level; }, 0},
        {"an experience save past the last level",
         [](auto&) { return repeated(experienceSave(ExperienceLevels::kLevelsCount + 1, 0), 1); },
         [](const Player& player) { return experience(player).level; }, 0},
        {"a task approved without its price spent",
         [](auto&) { return repeated(parcelOf(ApproveTaskAction("main", 1, 11, false)), 1); },
         [](const Player& player) { return worldTasks(player, "main"); }, 0},
        {"one payment toward two tasks",
         [](auto&) {
             // The 50 coins are used up by task 1, so the approval of task 2 in the same batch
             // finds nothing spent toward it.
             return std::vector<std::vector<JSONObject>>{joined(
                 paidApproval(1, 50, 11), std::vector<JSONObject>{parcelOf(ApproveTaskAction("main", 2, 10, false))})};
         },
         [](const Player& player) { return mainTaskState(player, 2); }, 0},
        {"a task approved twice, each time paid",
         [](auto&) {
             // The second approval is paid as well but asks for state 12. The expected 11 shows
             // that the first choice stays.
             return std::vector<std::vector<JSONObject>>{paidApproval(1, 50, 11), paidApproval(1, 50, 12)};
         },
         [](const Player& player) { return mainTaskState(player, 1); }, 11},
        {"a task approved before the task it depends on",
         [](auto&) { return std::vector<std::vector<JSONObject>>{paidApproval(2, 80, 10)}; },
         [](const Player& player) { return worldTasks(player, "main"); }, 0},
        {"a task approved in a state it does not have",
         [](auto&) { return std::vector<std::vector<JSONObject>>{paidApproval(1, 50, 99)}; },
         [](const Player& player) { return worldTasks(player, "main"); }, 0},
        {"a decor change of a task never approved",
         [](auto&) { return repeated(parcelOf(ApproveTaskAction("main", 1, 12, true)), 1); },
         [](const Player& player) { return worldTasks(player, "main"); }, 0},
        {"decor of a variant its task does not have",
         [](auto&) { return repeated(parcelOf(BuyNewDecorAction(DecorId(1, 99, "main"))), 1); },
         [](const Player& player) { return worldTasks(player, "main"); }, 0},
        {"the first place's league gift collected twice",
         [](auto&) {
             // Both collects name event 0 and place 1. The second claims 20 hours, so a repeat
             // that got through would show as something other than 10.
             return std::vector<std::vector<JSONObject>>{leagueCollect(0, 1, 10, 3, 2), leagueCollect(0, 1, 20, 0, 0)};
         },
         unlimitedHours, 10},
        {"ten hours of unlimited energy without a league collect",
         [](auto&) {
             std::vector<JSONObject> batch = leagueCollect(0, 1, 10, 0, 0);
             // Drops the collect and leaves only the energy save, the same claim that is granted
             // when the collect comes with it.
             batch.erase(batch.begin());
             return std::vector<std::vector<JSONObject>>{batch};
         },
         unlimitedHours, 0},
        {"the first place's league gift for the twelfth place",
         [](auto&) { return std::vector<std::vector<JSONObject>>{leagueCollect(0, 12, 10, 0, 0)}; }, unlimitedHours, 0},
        {"a league gift for place -1",
         [](auto&) { return std::vector<std::vector<JSONObject>>{leagueCollect(0, -1, 1, 0, 0)}; },
         collectedLeagueEvent, -1},
    };
}

// The sell price the game gives the item (the discoveries assign it over the catalogue).
std::int32_t sellPriceOf(std::string_view itemId) {
    // The id must be one the catalogue holds, as the entry found is read straight away.
    const ItemsList& catalogue = ItemsList::Instance();
    // Has to run before the price is read, because this step is what assigns the prices to the
    // catalogue's items.
    DiscoveriesManager().buildDatabase();
    return (*catalogue.items().find(itemId))->sellPrice;
}

// The rows take their amounts from the game's own data where they can, so they follow a change in
// that data. Each must be granted without any refusal in the log, which guards against limits set
// too tight for real play.
std::vector<Probe> honestPlay() {
    const std::int32_t toolSale = sellPriceOf("tool:3");
    const std::int32_t boardTaskCoins = TasksList::getPackage()->chains().front()->tasks.front()->prizeCoins();
    const std::int32_t crystalItem = CrystalItem::itemGroup()->items.back()->consumableAmount;
    const auto wheelCrystals = dailyBonusSectorGift(0, 1)->gift;
    const auto crystalSpinCrystals = dailyBonusSectorGift(0, kCrystalSpinMultiplier)->gift;
    return {
        {"a board task's coin prize", [=](auto&) { return repeated(parcelOf(AddCoinsAction(boardTaskCoins)), 1); },
         coins, boardTaskCoins},
        {"a sold tool's coins",
         [=](auto&) {
             // With a price of 0 the row would compare 0 with 0 and pass without showing that a
             // sale is granted.
             EXPECT_GT(toolSale, 0);
             return repeated(parcelOf(AddCoinsAction(toolSale)), 1);
         },
         coins, toolSale},
        {"a collected crystal item", [=](auto&) { return repeated(parcelOf(AddCrystalsAction(crystalItem)), 2); },
         crystals, 2 * crystalItem},
        {"a booster from the video ladder",
         [](auto&) { return repeated(parcelOf(BalancesAddToBalanceAction("breakdown", 1)), 1); }, breakdowns, 1},
        {"a paid store purchase",
         [](auto& charge) {
             return std::vector<std::vector<JSONObject>>{{storePurchase("crystals_1", "", charge("crystals_1"))}};
         },
         crystals, 50},
        {"the starter pack, paid",
         [](auto& charge) {
             return std::vector<std::vector<JSONObject>>{{storePurchase("p_2", "starter_pack", charge("p_2"))}};
         },
         crystals, 300},
        {"a paid piggy buy-out and its special offer",
         [](auto& charge) {
             // Two full rounds of saving, paying and claiming, each with its own charge: 150 for
             // the first and 202 for the one with the special offer, 352 together. Both charges
             // are made while the batches are built, before the first bank is sent.
             return std::vector<std::vector<JSONObject>>{
                 {piggyBank(150)},       {piggyBuyOut(charge)}, {parcelOf(AddCrystalsAction(150)), piggySettled()},
                 {piggyBank(150, true)}, {piggyBuyOut(charge)}, {parcelOf(AddCrystalsAction(202)), piggySettled()}};
         },
         crystals, 352},
        {"two wheel spins of a day", [=](auto&) { return repeated(wheelSpin(wheelCrystals, 1), 2); }, wheelSpins, 2},
        {"a wheel spin counted by the server, whatever count it claims",
         [=](auto&) { return repeated(wheelSpin(wheelCrystals, -40), 1); }, wheelSpins, 1},
        {"a crystal spin's prize", [=](auto&) { return repeated(wheelSpin(crystalSpinCrystals, 2), 1); }, crystals,
         crystalSpinCrystals.crystals},
        {"the first spin's day offset, kept when a later spin claims another",
         [=](auto&) {
             // The same two offsets as in the cheating probe, -600 and then 840, but within the
             // day's spins. Both spins are granted, and the record keeps the -600 of the first.
             return std::vector<std::vector<JSONObject>>{{wheelSpin(wheelCrystals, 1, -10 * 60)},
                                                         {wheelSpin(wheelCrystals, 2, 14 * 60)}};
         },
         wheelDayOffset, -10 * 60},
        {"a spin claiming no day offset, as one queued before, fixes none",
         [=](auto&) { return repeated(wheelSpin(wheelCrystals, 1), 1); }, wheelDayOffset, -1},
        {"a coins-for-video reward", [](auto&) { return repeated(video(BonusGift()), 1); }, videoOnServerTime, 1},
        {"an energy save at the capacity",
         [](auto&) {
             PlayerEnergyInfo info;
             info.energy = EnergyManager::MAX_ENERGY;
             return repeated(parcelOf(EnergyStatusSaveAction(info)), 1);
         },
         energy, EnergyManager::MAX_ENERGY},
        {"a story task approved, its price spent",
         [](auto&) { return std::vector<std::vector<JSONObject>>{paidApproval(1, 50, 11)}; },
         [](const Player& player) { return worldTasks(player, "main"); }, 1},
        {"two story tasks in order, each paid, in one batch",
         [](auto&) {
             // Task 2 depends on task 1, so this holds only if the first approval already counts
             // when the second is looked at within the same request. Task 2 is sent with state 10
             // and must read back as ServerId_Done.
             return std::vector<std::vector<JSONObject>>{joined(paidApproval(1, 50, 11), paidApproval(2, 80, 10))};
         },
         [](const Player& player) { return mainTaskState(player, 2); }, CompletedTask::ServerId_Done},
        {"a story task's price spent in an earlier batch",
         [](auto&) {
             // The spending arrives one request before the approval, so it has to be remembered in
             // between.
             return std::vector<std::vector<JSONObject>>{{parcelOf(AddCoinsAction(50)), parcelOf(UseCoinsAction(50))},
                                                         {parcelOf(ApproveTaskAction("main", 1, 11, false))}};
         },
         [](const Player& player) { return worldTasks(player, "main"); }, 1},
        {"a done task's decor changed",
         [](auto&) {
             // The last argument marks a change of decor, which needs no new payment here. The
             // same kind of parcel is refused in the cheating table when the task was never
             // approved.
             return std::vector<std::vector<JSONObject>>{paidApproval(1, 50, 11),
                                                         {parcelOf(ApproveTaskAction("main", 1, 13, true))}};
         },
         [](const Player& player) { return mainTaskState(player, 1); }, 13},
        {"an experience save of a task's prize", [](auto&) { return repeated(experienceSave(1, 5), 1); },
         [](const Player& player) { return experience(player).experience; }, 5},
        {"a level reached with its requirement",
         [](auto&) {
             const std::int32_t requirement = ExperienceLevels::Instance().requirementOf(1);
             // Both saves hold the same total. If level 1 required 20, the first would be level 1
             // with 22 and the second level 2 with 2, which is 20 + 2 again, so moving up a level
             // must not count as a gain.
             return std::vector<std::vector<JSONObject>>{{experienceSave(1, requirement + 2)}, {experienceSave(2, 2)}};
         },
         [](const Player& player) { return experience(player).level; }, 2},
        {"a day's experience of every board task's and map task's prize",
         [](auto&) { return repeated(experienceSaveOfTotal(experienceBudget()), 1); },
         [](const Player& player) { return totalExperience(experience(player)); }, experienceBudget()},
        {"experience lowered",
         [](auto&) {
             // Going from 5 down to 2 gains nothing, so it must be stored and not treated as a
             // claim.
             return std::vector<std::vector<JSONObject>>{{experienceSave(1, 5)}, {experienceSave(1, 2)}};
         },
         [](const Player& player) { return experience(player).experience; }, 2},
        {"a decor of a story task bought",
         [](auto&) { return repeated(parcelOf(BuyNewDecorAction(DecorId(1, 12, "main"))), 1); },
         [](const Player& player) { return worldTasks(player, "main"); }, 1},
        {"the first place's league gift: its unlimited energy",
         [](auto&) { return std::vector<std::vector<JSONObject>>{leagueCollect(0, 1, 10, 3, 2)}; }, unlimitedHours, 10},
        {"the first place's league gift: its superchargers",
         [](auto&) { return std::vector<std::vector<JSONObject>>{leagueCollect(0, 1, 10, 3, 2)}; },
         [](const Player& player) { return readRecordBalances(player).getBalance("supercharger"); }, 3},
        {"the league gifts of two events",
         [](auto&) {
             // Place 12 is collected once for event 1 and once for event 2. Having collected one
             // event must not block the next, and the record then names the later one.
             return std::vector<std::vector<JSONObject>>{leagueCollect(1, 12, 1, 1, 0), leagueCollect(2, 12, 2, 1, 0)};
         },
         collectedLeagueEvent, 2},
    };
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so the rest is
// dropped and the next letter is raised: "add-coins of 2^31-1, twice" becomes AddCoinsOf2311Twice.
// Two names in a table that differ only in punctuation would clash.
std::string testName(const ::testing::TestParamInfo<Probe>& info) {
    std::string name;
    bool upper = true;
    for (const char c : info.param.name) {
        // The cast is needed because isalnum and toupper are undefined for negative values, which
        // a plain char can hold.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

// A local game server and requests enciphered by hand, as a forged client sends them.
class GrantServerTest : public ::testing::Test {
protected:
    // The token goes with each request; the id finds the player's record on the server's side.
    struct LoggedIn {
        std::string token;
        std::string id;
    };
    LoggedIn logIn(std::string_view device) {
        LoggedIn player;
        player.token = raw.logIn(device);
        // The login gives only a token, so an update without parcels is sent to learn the player's
        // id from the record in its reply.
        const auto reply = raw.update(player.token, {});
        player.id = reply.envelope->getObject("data")->getObject("player")->getString("id").value_or("");
        return player;
    }
    // The receipt id the server's store answers for the product, or "" when it answers none.
    std::string charge(const std::string& token, std::string_view productId) {
        StoreChargeRequest request;
        request.productId = std::string(productId);
        JSONObject body;
        body.set("data", request.toJSON());
        const auto reply = raw.post(kStoreChargePath, body.ToString(), "Bearer " + token);
        // A refused charge is passed on as a missing receipt and does not fail the test here; the
        // purchase built from it then shows the result.
        if (!reply.success()) return "";
        return JSONObject::read<StoreChargeResponse>(*reply.envelope->getObject("data")).receiptId;
    }
    Player stored(const LoggedIn& player) {
        // Reads what the server has stored, not what it answered to the client. The player must
        // have logged in first, as the record is expected to exist.
        return *PlayerReader::readPlayerFromResponse(*server.storedPlayer(player.id), 0);
    }

    // The order of these members matters. The log is made before the server and destroyed after
    // it, so it covers the server's whole life, and the raw client needs a server that already
    // exists.
    test::LogCapture log;
    test::ServerHarness server;
    test::RawClient raw{server};
};

class GrantProbesTest : public GrantServerTest, public ::testing::WithParamInterface<Probe> {
protected:
    // The record a new player's server keeps after the probe's batches, each of them accepted.
    Player played(const Probe& probe) {
        // The device name can be the same in every test, since each test has its own server and
        // database and the player is therefore new.
        const LoggedIn player = logIn("prober");
        // The member has to be named through this, because within its own initializer the name
        // charge already means the lambda.
        const auto charge = [&](std::string_view productId) { return this->charge(player.token, productId); };
        // The batches are built in full, charges included, before the first is sent. A request
        // must succeed even when claims in it are refused: refusing a claim is no reason to fail
        // the request, and the expected number shows what was dropped.
        for (const auto& batch : probe.batches(charge)) EXPECT_TRUE(raw.update(player.token, batch).success());
        return stored(player);
    }
};

// Two empty types over one fixture, so that each table gets its own suite and its own rule about
// the log.
class CheatingProbeTest : public GrantProbesTest {};
class HonestPlayTest : public GrantProbesTest {};

TEST_P(CheatingProbeTest, IsRefusedWithItsReasonAndChangesNothing) {
    const Probe& probe = GetParam();
    // Playing the probe must come before the log is searched, as this is what fills it.
    EXPECT_EQ(probe.balance(played(probe)), probe.expected) << probe.name;
    // One warning is enough, however many claims were refused, so this does not show that each of
    // them was logged.
    EXPECT_TRUE(log.contains("refused: ", engine::LogLevel::Warning)) << probe.name;
}

TEST_P(HonestPlayTest, IsGranted) {
    const Probe& probe = GetParam();
    EXPECT_EQ(probe.balance(played(probe)), probe.expected) << probe.name;
    // Searches for the bare word, without the colon and space used above, so a refusal worded a
    // little differently is caught too.
    EXPECT_FALSE(log.contains("refused")) << probe.name;
}

// A board event's winnings reach the main board only through the board's own pending-content save: a status
// claiming prizes is stored as it is and grants nothing.
TEST_F(GrantServerTest, ABoardEventStatusClaimingPrizesWonGrantsNothing) {
    const LoggedIn player = logIn("prober");
    // Taken after the login, so whatever a new player starts with is already in it and only the
    // status can make a difference.
    const Player before = stored(player);
    MergeEventStatus status;
    status.eventId = "travel-world";
    status.startTime = BackendTime::createFromBackendTime(1);
    status.prizesWon = {{"crystal:2", kMostInt}, {"coins:1", 5000}, {"xp-item:4", 999}};
    // Stops the test at once if the request fails, since the comparisons below would say nothing
    // about a status that never arrived.
    ASSERT_TRUE(raw.update(player.token, {parcelOf(MergeGameEventSetStatus(status))}).success());

    const Player after = stored(player);
    const PlayerMergeEvents events = readMergeEvents(after);
    const MergeEventStatus* onServer = events.getEventStatus("travel-world");
    ASSERT_NE(onServer, nullptr);
    // Comparing the texts covers every field that is written out, including the claimed prizes, so
    // a server that trimmed or corrected the status would fail here.
    EXPECT_EQ(onServer->toJSON().ToString(), status.toJSON().ToString());
    // These two comparisons take in whole parts of the record, the wallet here and the board,
    // energy and experience below, so a prize credited to any of them would show.
    EXPECT_EQ(after.coreData->toJSON().ToString(), before.coreData->toJSON().ToString());
    EXPECT_EQ(after.mergeData->toJSON().ToString(), before.mergeData->toJSON().ToString()) << "no board item";
}

// The tables are built once, when the tests are registered, and the rows are copied into the
// suites. That is why the lambdas in them must hold their own values and no references to locals.
INSTANTIATE_TEST_SUITE_P(Grants, CheatingProbeTest, ::testing::ValuesIn(cheatingProbes()), testName);
INSTANTIATE_TEST_SUITE_P(Grants, HonestPlayTest, ::testing::ValuesIn(honestPlay()), testName);

}  // namespace
}  // namespace bw
