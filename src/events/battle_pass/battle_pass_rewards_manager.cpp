/*
 * Expands a compile-time table of compact rows into a map from stage number to both of its
 * rewards. Each row's gifts pass through toGift, apart from the last royale gift, which comes from
 * a random draw. The map is a function-local static built on first use, so the lookups, the
 * constructor's count and other callers share one table and see the same draw.
 */
#include "events/battle_pass/battle_pass_rewards_manager.h"

#include <array>
#include <utility>

#include "core/utils/u_random.h"
#include "game/economy/wallet/boosters_balance_reader.h"

namespace bw {

namespace {

// Gifts hold energy time in milliseconds while the table counts minutes. The 64-bit type carries
// through each product.
constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;

// What a reward grants: unlimited energy in minutes and booster counts.
struct GiftSpec {
    // Minutes, not milliseconds; toGift converts them, so 30 here becomes 1'800'000 in the gift.
    std::int64_t unlimitedMinutes = 0;
    std::int32_t supercharger = 0;
    std::int32_t breakdown = 0;
};

// The row's position in kStages is its stage number, so inserting or moving a row renumbers those
// after it. The rows are filled by position, which ties them to this field order.
struct StageRow {
    std::int32_t points;
    const char* freeImage;
    GiftSpec freeGift;
    const char* royaleImage;
    GiftSpec royaleGift;
};

using R = BattlePassRewardsManager;
// Used where the picture id alone names the reward: coins, the new pet and the mystery box's
// placeholder.
constexpr GiftSpec kNothing{};
constexpr GiftSpec lives(std::int64_t minutes) {
    return {minutes, 0, 0};
}
// The helpers fill GiftSpec by position: minutes, Superchargers, Breakdowns. Reordering its fields
// would change rewards without a compile error; {60, 2, 1} means one hour, two Superchargers and
// one Breakdown.
constexpr GiftSpec super(std::int32_t count) {
    return {0, count, 0};
}
constexpr GiftSpec breakdown(std::int32_t count) {
    return {0, 0, count};
}

// Stage by stage; the last row's royale gift is drawn (buildRewardsDateBase).
constexpr std::array<StageRow, 44> kStages{{
    {1, R::RewardUnLimLives, lives(30), R::RewardUnLimLives, lives(60)},
    {2, R::RewardOpenBomb, super(1), R::RewardStripes, breakdown(1)},
    {3, R::RewardCoins, kNothing, R::RewardOpenStripes, super(2)},
    {5, R::RewardOpenMove, super(1), R::RewardCoins, kNothing},
    {5, R::RewardUnLimLives, lives(15), R::RewardOpenMove, breakdown(1)},
    {10, R::RewardOpenStripes, super(1), R::RewardUnLimLives, lives(60)},
    {10, R::RewardCoins, kNothing, R::RewardBomb, breakdown(1)},
    {10, R::RewardBomb, super(1), R::RewardOpenStripes, super(3)},
    {10, R::RewardOpenBomb, super(1), R::RewardCoins, kNothing},
    {15, R::RewardUnLimLives, lives(15), R::RewardBomb, breakdown(2)},
    {15, R::RewardOpenStripes, super(1), R::RewardChest, {60, 2, 1}},
    {15, R::RewardCoins, kNothing, R::RewardOpenBomb, super(1)},
    {15, R::RewardOpenStripes, super(1), R::RewardBomb, breakdown(1)},
    {15, R::RewardUnLimLives, lives(30), R::RewardCoins, kNothing},
    {20, R::RewardOpenBomb, super(1), R::RewardOpenStripes, super(3)},
    {20, R::RewardBomb, breakdown(1), R::RewardOpenBomb, breakdown(2)},
    {20, R::RewardCoins, kNothing, R::RewardUnLimLives, lives(30)},
    {20, R::RewardOpenMove, super(1), R::RewardBomb, super(3)},
    {20, R::RewardOpenBomb, super(1), R::RewardCoins, kNothing},
    {20, R::RewardOpenStripes, super(1), R::RewardOpenMove, breakdown(1)},
    {30, R::RewardUnLimLives, lives(30), R::RewardOpenStripes, super(3)},
    {30, R::RewardCoins, kNothing, R::RewardOpenBomb, super(2)},
    {30, R::RewardOpenBomb, super(1), R::RewardStripes, breakdown(1)},
    {30, R::RewardUnLimLives, lives(30), R::RewardCoins, kNothing},
    {40, R::RewardStripes, super(1), R::RewardOpenBomb, breakdown(2)},
    {40, R::RewardOpenMove, super(1), R::RewardNewPet, kNothing},
    {40, R::RewardCoins, kNothing, R::RewardUnLimLives, lives(30)},
    {40, R::RewardBomb, super(1), R::RewardCoins, kNothing},
    {40, R::RewardOpenStripes, super(1), R::RewardOpenMove, super(3)},
    {50, R::RewardUnLimLives, lives(30), R::RewardOpenBomb, super(3)},
    {50, R::RewardCoins, kNothing, R::RewardUnLimLives, lives(60)},
    {50, R::RewardBomb, breakdown(1), R::RewardOpenStripes, breakdown(1)},
    {60, R::RewardUnLimLives, lives(60), R::RewardOpenMove, super(2)},
    {60, R::RewardStripes, super(1), R::RewardCoins, kNothing},
    {60, R::RewardOpenStripes, super(1), R::RewardUnLimLives, lives(60)},
    {70, R::RewardChest, {60, 2, 0}, R::RewardStripes, super(3)},
    {70, R::RewardBomb, breakdown(1), R::RewardOpenMove, breakdown(2)},
    {70, R::RewardCoins, kNothing, R::RewardCoins, kNothing},
    {80, R::RewardOpenBomb, super(1), R::RewardOpenStripes, super(2)},
    {80, R::RewardUnLimLives, lives(60), R::RewardOpenBomb, super(3)},
    {80, R::RewardStripes, super(1), R::RewardBomb, breakdown(2)},
    {80, R::RewardCoins, kNothing, R::RewardCoins, kNothing},
    {80, R::RewardUnLimLives, lives(60), R::RewardUnLimLives, lives(180)},
    {80, R::RewardChest, {60, 2, 1}, R::RewardMysteryBox, kNothing},
}};

BonusGift toGift(const GiftSpec& spec) {
    BonusGift gift;
    gift.unlimitedEnergy = spec.unlimitedMinutes * kMinuteMs;
    // Zero counts are skipped, so the gift gets a booster entry only for what it really grants.
    if (spec.breakdown > 0) BoostersBalanceReader::setBoosterQuantity(gift, Booster::Breakdown, spec.breakdown);
    if (spec.supercharger > 0)
        BoostersBalanceReader::setBoosterQuantity(gift, Booster::Supercharger, spec.supercharger);
    return gift;
}

// The mystery box: 1 hour of unlimited energy, 2 to 5 Superchargers and 1 or 2 Breakdowns.
BonusGift drawMysteryBox(IRandomSource& source) {
    GiftSpec spec;
    // The upper bound is excluded, here and in the calls below. The order of the draws also
    // matters: a repeatable source gives other boxes if they are swapped.
    spec.supercharger = source.range(2, 6);
    spec.breakdown = source.range(1, 3);
    BonusGift gift = toGift(spec);
    // Set after toGift, which assigns this field from the spec's zero minutes. The range holds
    // only 1, giving 3'600'000 ms.
    gift.unlimitedEnergy = static_cast<std::int64_t>(source.range(1, 2)) * kHourMs;
    return gift;
}

}  // namespace

// The strings and gifts are taken by value and moved in. The royale flag follows from the slot, so
// a caller can't set it wrongly.
BattlePassRewardsInfo::BattlePassRewardsInfo(std::int32_t stage, std::int32_t pointsRequired, std::string freeImage,
                                             std::string royaleImage, BonusGift freeGift, BonusGift royaleGift)
    : stage_(stage),
      pointsRequired_(pointsRequired),
      rewardPassFree_{false, std::move(freeImage), std::move(freeGift)},
      rewardPassRoyale_{true, std::move(royaleImage), std::move(royaleGift)} {}

// Reading the size builds the table if this is its first use, which also makes the mystery box
// draw. The count is 44 and stays const.
BattlePassRewardsManager::BattlePassRewardsManager()
    : rewardQuantity(static_cast<std::int32_t>(rewardsDateBase().size())) {}

// The last stage, 43, still returns its row's 80 points although no stage follows it.
std::int32_t BattlePassRewardsManager::getPointRequiedById(std::int32_t id) const {
    return getBattlePassRewardInfo(id).pointsRequired();
}

// The reference points into the static table, so it needs no copy and outlives the call.
const BattlePassRewardsInfo& BattlePassRewardsManager::getBattlePassRewardInfo(std::int32_t id) const {
    return rewardsDateBase().at(id);
}

BattlePassRewardsManager::Table BattlePassRewardsManager::buildRewardsDateBase(IRandomSource& source) {
    Table table;
    const auto last = static_cast<std::int32_t>(kStages.size()) - 1;
    for (std::int32_t stage = 0; stage <= last; ++stage) {
        const StageRow& row = kStages[static_cast<std::size_t>(stage)];
        // Only the chosen branch runs, so the source is untouched until stage 43, and that row's
        // own royale gift is never read.
        BonusGift royale = stage == last ? drawMysteryBox(source) : toGift(row.royaleGift);
        table.emplace(stage, BattlePassRewardsInfo(stage, row.points, row.freeImage, row.royaleImage,
                                                   toGift(row.freeGift), std::move(royale)));
    }
    return table;
}

// Uses no instance state, which lets the constructor call it while the singleton is still being
// built.
const BattlePassRewardsManager::Table& BattlePassRewardsManager::rewardsDateBase() {
    // Cache of constant data: drawn once per process.
    static const Table table = buildRewardsDateBase(URandom::sharedSource());
    return table;
}

}  // namespace bw
