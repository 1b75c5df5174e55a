/*
 * Computes energy on demand from a stored amount and the time the next unit is due, with no timer
 * that adds units. A change takes a fresh copy of the record's state, folds in what time has
 * brought, alters the copy and queues it as a save. The republished record comes back through
 * onLocalPlayerUpdate, which refreshes the observable values. A save carries the complete state,
 * so a change must start from the latest copy or it undoes earlier ones.
 */
#include "game/economy/energy/energy_manager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "config/remote/remote_config.h"
#include "core/ticker/each_second.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/common/whole_numbers.h"
#include "game/economy/energy/energy_actions.h"
#include "game/economy/energy/energy_services.h"
#include "game/economy/wallet/crystals_manager.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"

namespace bw {

namespace {

// Crystal prices indexed by refill step; refillPriceOfStep continues the row past its end.
constexpr std::array<std::int32_t, 5> kRefillPriceSteps = {10, 15, 20, 40, 60};
constexpr std::int64_t kNotificationInterval = 14'400'000;

BackendTime now() {
    return BackendTime::Now();
}

}  // namespace

void EnergyManager::init() {
    const std::vector<std::int32_t> amounts = RemoteConfig::getIntEntryArray("energy", "refill.rv.step");
    // The list must not be empty, because getEnergyForVideo takes its last index as size minus
    // one.
    videoRefillEnergyAmounts_ = amounts.empty() ? std::vector<std::int32_t>{kDefaultVideoRefillEnergy} : amounts;
    // Subscribing comes first, so a save made by normalizeEnergy already reaches
    // onLocalPlayerUpdate.
    subscribeToMergeRecord(*this, &EnergyManager::onLocalPlayerUpdate, LocalApi::Instance().ManagersContext());
    normalizeEnergy();
}

void EnergyManager::onLocalPlayerUpdate(const MergePlayer& mergePlayer) {
    const PlayerEnergyInfo info = readEnergyInfo(mergePlayer);
    calculateEnergyMetrics(info);
    if (info.boughtEnergy <= 0 && info.boughtEnergyTime <= 0) return;
    // Applying bought energy queues actions that republish the record, so it waits for the next
    // frame instead of running inside this notification. The weak pointer covers a manager that is
    // gone by then. If several updates queue several calls, each reads the record again and stops
    // when nothing bought is left.
    EachSecond::onNextFrame([weak = weak_from_this()] {
        const auto alive = weak.lock();
        if (alive && alive->isInstanceActive()) alive->applyBoughtEnergy();
    });
}

PlayerEnergyInfo EnergyManager::recordInfo() const {
    const MergePlayerPtr& mergePlayer = LocalApi::Instance().currentPlayer();
    return mergePlayer ? readEnergyInfo(*mergePlayer) : PlayerEnergyInfo();
}

// Besides returning the state, this refreshes the observable values; some callers use it for that
// alone.
PlayerEnergyInfo EnergyManager::currentInfo() {
    PlayerEnergyInfo info = recordInfo();
    calculateEnergyMetrics(info);
    return info;
}

std::int32_t EnergyManager::getEnergyRespawned(const PlayerEnergyInfo& info) {
    if (!BackendTime::isTimeValid()) return 0;
    const std::int32_t room = std::max(0, MAX_ENERGY - info.energy);
    const BackendTime current = now();
    if (room <= 0 || current < info.nextEnergyTime) return 0;
    // The +1 counts the unit due at nextEnergyTime itself. With 90 energy and a due time 250,000
    // ms ago, 250,000 / 120,000 gives 2, so 3 units are owed, within the room of 10. The cap is
    // applied in 64 bits, before the cast narrows the result.
    const std::int64_t owed = current.timeSince(info.nextEnergyTime) / REFILL_INTERVAL + 1;
    return static_cast<std::int32_t>(std::min<std::int64_t>(room, owed));
}

std::int32_t EnergyManager::getEnergyRefillStepsRestored(const PlayerEnergyInfo& info) {
    // One step is forgiven per four full hours. At step 3, nine hours after the last refill, 2
    // steps are restored and 1 remains. A refill time in the future counts as no time passed.
    const std::int64_t forgiven =
        std::max<std::int64_t>(0, now().timeSince(info.lastRefillTime)) / ENERGY_CHANGE_STEP_INTERVAL;
    return static_cast<std::int32_t>(std::min<std::int64_t>(info.energyRefillStep, forgiven));
}

// Both amounts are computed before any field changes, since they depend on those fields. The
// clocks advance by whole intervals, not to the present, so a part-elapsed interval is kept: a due
// time 250,000 ms ago with 3 units owed moves to 110,000 ms ahead. Folding again at the same
// moment therefore adds nothing.
void EnergyManager::appendFreshEnergyValues(PlayerEnergyInfo& info) {
    const std::int32_t respawned = getEnergyRespawned(info);
    const std::int32_t restored = getEnergyRefillStepsRestored(info);
    info.energyRefillStep -= restored;
    info.lastRefillTime = info.lastRefillTime + restored * ENERGY_CHANGE_STEP_INTERVAL;
    info.energy = saturatedSum(info.energy, respawned);
    info.nextEnergyTime = info.nextEnergyTime + respawned * REFILL_INTERVAL;
}

void EnergyManager::calculateEnergyMetrics(const PlayerEnergyInfo& info) {
    currentRefillPriceStep_.setValue(info.energyRefillStep - getEnergyRefillStepsRestored(info));
    energyAmount_.setValue(saturatedSum(info.energy, getEnergyRespawned(info)));
    // Reads the subject set on the line before, so the amount has to be published first.
    isEnergyFull_.setValue(energyAmount_.value() >= MAX_ENERGY);
    isUnlimitedEnergySubject_.setValue(isUnlimitedEnergy(info));
}

void EnergyManager::normalizeEnergy() {
    PlayerEnergyInfo info = currentInfo();
    const BackendTime latest = now() + REFILL_INTERVAL;
    // currentInfo has just refreshed isEnergyFull_. A due time ten minutes ahead is cut to two
    // minutes; when energy is full the clock does not matter.
    if (isEnergyFull_.value() || info.nextEnergyTime <= latest) return;
    info.nextEnergyTime = latest;
    appendFreshEnergyValues(info);
    saveOnBackend(info);
}

bool EnergyManager::hasEnoughEnergy(std::int32_t energyToUse) {
    // Refreshes energyAmount_ too, so the comparison below includes units regenerated since the
    // last save.
    const PlayerEnergyInfo info = currentInfo();
    return isUnlimitedEnergy(info) || energyAmount_.value() >= energyToUse;
}

bool EnergyManager::useEnergy(std::int32_t energyToUse, const std::optional<InGameEventInfo>& currentEvent) {
    if (!hasEnoughEnergy(energyToUse)) return false;
    if (!isUnlimitedEnergy()) {
        PlayerEnergyInfo info = recordInfo();
        appendFreshEnergyValues(info);
        const std::int32_t old = info.energy;
        // Widened before the minus sign, because negating the lowest 32-bit value would overflow.
        info.energy = saturatedSum(info.energy, -std::int64_t{energyToUse});
        const BackendTime latest = now() + REFILL_INTERVAL;
        // Leaving the full state starts a new countdown; a due time left over from before would
        // count as energy already owed. Going from 100 to 90 sets it two minutes ahead, while
        // going from 50 to 40 with 40 seconds left keeps those 40 seconds.
        if (info.energy < MAX_ENERGY && (old >= MAX_ENERGY || !info.nextEnergyTime.isTimeSet()))
            info.nextEnergyTime = latest;
        if (info.nextEnergyTime > latest) info.nextEnergyTime = latest;
        saveOnBackend(info);
        scheduleEnergyNotifications();
    }
    // Use is reported during unlimited energy as well, although the state is not touched then.
    EconomyAnalytics::current().logGameEconomyEvent(GameEconomyType::Consumed, PaymentCurrency::Energy, energyToUse,
                                                    RefererCategory::MergeUseEnergy, currentEvent, "");
    return true;
}

// Changes the caller's copy as well as saving it, so the caller can go on working with the same
// state.
bool EnergyManager::addEnergyToPlayer(std::int32_t addedEnergy, PlayerEnergyInfo& info) {
    if (addedEnergy < 1) return false;
    appendFreshEnergyValues(info);
    info.energy = saturatedSum(info.energy, addedEnergy);
    // Nothing regenerates at or above the maximum; the unset time tells useEnergy to start a new
    // countdown.
    if (info.energy >= MAX_ENERGY) info.nextEnergyTime = BackendTime::Unknown();
    const BackendTime current = now();
    if (info.nextEnergyTime.isTimeSet() && info.nextEnergyTime <= current) {
        const std::int64_t behind = current.timeSince(info.nextEnergyTime);
        // Moves a clock that is still behind to the next point of its own rhythm: 250,000 ms
        // behind leaves a remainder of 10,000, so the next unit is due in 110,000 ms.
        info.nextEnergyTime = current + (REFILL_INTERVAL - behind % REFILL_INTERVAL);
    }
    saveOnBackend(info);
    return true;
}

void EnergyManager::reportAddedEnergy(std::int32_t addedEnergy, RefererCategory category,
                                      const std::optional<InGameEventInfo>& currentEvent, std::string_view productId) {
    EconomyAnalytics::current().logGameEconomyEvent(GameEconomyType::Earned, PaymentCurrency::Energy, addedEnergy,
                                                    category, currentEvent, productId);
    cancelEnergyNotifications();
}

void EnergyManager::addEnergy(std::int32_t addedEnergy, RefererCategory category,
                              const std::optional<InGameEventInfo>& currentEvent, std::string_view productId) {
    PlayerEnergyInfo info = recordInfo();
    if (addEnergyToPlayer(addedEnergy, info)) reportAddedEnergy(addedEnergy, category, currentEvent, productId);
}

void EnergyManager::makeEnergyFull(RefererCategory category, const std::optional<InGameEventInfo>& currentEvent) {
    // Called to bring energyAmount_ up to date. With 60 stored and 5 owed it shows 65, so 35 are
    // missing, and addEnergy folds in the 5 itself to reach 100.
    currentInfo();
    const std::int32_t missing = MAX_ENERGY - energyAmount_.value();
    if (missing > 0) addEnergy(missing, category, currentEvent, "energy_refill");
}

bool EnergyManager::refillEnergy(std::int32_t crystalsPrice, const std::optional<InGameEventInfo>& currentEvent) {
    PlayerEnergyInfo info = recordInfo();
    appendFreshEnergyValues(info);
    // Kept before the step is raised, so the charge is labelled with the step being paid for.
    const std::int32_t paidStep = info.energyRefillStep;
    if (!CrystalsManager::Instance().subtractCrystals(fmt::format("energy-refill:{}", paidStep), crystalsPrice,
                                                      RefererCategory::EnergyPopUp, currentEvent)) {
        return false;
    }
    // The charge republished the record; the energy state is as read.
    if (crystalsPrice != 0) {
        info.energyRefillStep += 1;
        info.lastRefillTime = now();
    }
    // The save inside carries the raised step, the new refill time and the energy together. A
    // player holding 40 ends with 140.
    if (addEnergyToPlayer(MAX_ENERGY, info))
        reportAddedEnergy(MAX_ENERGY, RefererCategory::EnergyPopUp, currentEvent, "energy-refill");
    return true;
}

std::int32_t EnergyManager::refillPriceOfStep(std::int32_t step) {
    if (step < 0) step = 0;
    if (step < static_cast<std::int32_t>(kRefillPriceSteps.size())) return kRefillPriceSteps[step];
    // Each step past the table adds 20 to its last price: step 4 costs 60, step 5 costs 80 and
    // step 6 costs 100.
    return (step - static_cast<std::int32_t>(kRefillPriceSteps.size()) + 1) * CRYSTALS_AMOUNT_STEP +
           kRefillPriceSteps.back();
}

std::int32_t EnergyManager::getCorrectRefillPrice() {
    // Publishes the step with forgiveness applied, which the next line reads.
    currentInfo();
    return refillPriceOfStep(currentRefillPriceStep_.value());
}

BackendTime EnergyManager::getTimeToNextEnergyForVideo() const {
    return recordInfo().lastEnergyForVideoTime + EnergyServices::current().energyVideoInterval();
}

std::int32_t EnergyManager::getCorrectVideoRefillStep() const {
    if (getTimeToNextEnergyForVideo() <= now()) return 0;
    return recordInfo().energyVideoRefillStep;
}

std::int32_t EnergyManager::getEnergyForVideo() const {
    const std::size_t step = static_cast<std::size_t>(std::max(0, getCorrectVideoRefillStep()));
    // Steps beyond the configured list get its last amount; with the default list of one entry,
    // each step gives 30.
    return videoRefillEnergyAmounts_[std::min(step, videoRefillEnergyAmounts_.size() - 1)];
}

void EnergyManager::planNextEnergyForVideo() {
    if (!BackendTime::isTimeValid()) return;
    const std::int32_t step = getCorrectVideoRefillStep();
    PlayerEnergyInfo info = recordInfo();
    // The step wraps to 0 at the maximum: with 2 steps, 0 leads to 1 and 1 leads back to 0. A
    // lapsed series already counts as step 0 here, so it continues with 1.
    info.energyVideoRefillStep = step + 1 < EnergyServices::current().energyVideoMaxSteps() ? step + 1 : 0;
    info.lastEnergyForVideoTime = now();
    appendFreshEnergyValues(info);
    saveOnBackend(info);
}

void EnergyManager::resetEnergyForVideo() {
    PlayerEnergyInfo info = recordInfo();
    appendFreshEnergyValues(info);
    info.lastEnergyForVideoTime = BackendTime::Unknown();
    saveOnBackend(info);
}

bool EnergyManager::isUnlimitedEnergy(const PlayerEnergyInfo& info) {
    // Without valid server time no unlimited period counts as running, so useEnergy charges as
    // usual.
    return BackendTime::isTimeValid() && info.unlimitedEnergyStart + info.unlimitedEnergyDuration > now();
}

bool EnergyManager::isUnlimitedEnergy() const {
    return isUnlimitedEnergy(recordInfo());
}

BackendTime EnergyManager::getUnlimitedEnergyEndTime() const {
    const PlayerEnergyInfo info = recordInfo();
    return info.unlimitedEnergyStart + info.unlimitedEnergyDuration;
}

void EnergyManager::addUnlimitedEnergyValues(PlayerEnergyInfo& info, std::int64_t duration) {
    if (isUnlimitedEnergy(info)) {
        // The start stays put while a period runs. Adding 30 minutes to a 30-minute period that is
        // 10 minutes old makes the duration 60, which ends 50 minutes from now.
        info.unlimitedEnergyDuration += duration;
    } else {
        info.unlimitedEnergyStart = now();
        info.unlimitedEnergyDuration = duration;
    }
}

void EnergyManager::addUnlimitedEnergy(std::int64_t duration) {
    PlayerEnergyInfo info = recordInfo();
    appendFreshEnergyValues(info);
    addUnlimitedEnergyValues(info, duration);
    saveOnBackend(info);
}

void EnergyManager::applyBoughtEnergy() {
    PlayerEnergyInfo info = recordInfo();
    const std::int32_t energy = info.boughtEnergy;
    const std::int64_t unlimitedTime = info.boughtEnergyTime;
    if (energy <= 0 && unlimitedTime <= 0) return;
    // Takes the amounts off the record's bought values. The copy in info still holds them, but
    // saving it does not bring them back, because a replayed save keeps the record's own.
    ApiPendingActions::Instance().addActionLater(
        std::make_shared<EnergyUseBoughtEnergyAction>(std::max(0, energy), std::max<std::int64_t>(0, unlimitedTime)));
    // Bypasses addEnergy, so no Earned event is logged here; the gift's event belongs to
    // EnergyBenefitProcessor.
    if (energy > 0) addEnergyToPlayer(energy, info);
    if (unlimitedTime > 0) {
        addUnlimitedEnergyValues(info, unlimitedTime);
        // This save can replace the one queued for the energy, so it must be built on the same
        // copy, which already includes that energy.
        saveOnBackend(info);
    }
}

std::int64_t EnergyManager::getTimeTillNext() {
    const PlayerEnergyInfo info = currentInfo();
    // Skips the units already counted in energyAmount_, so the result points at the first one
    // still to come.
    const BackendTime next = info.nextEnergyTime + getEnergyRespawned(info) * REFILL_INTERVAL;
    return isEnergyFull_.value() ? 0 : next.timeSince(now());
}

void EnergyManager::saveOnBackend(const PlayerEnergyInfo& info) {
    queuePendingAction(std::make_shared<EnergyStatusSaveAction>(info), PendingActionMode::SaveImmediately);
}

void EnergyManager::scheduleEnergyNotifications() {
    // Runs after each use that costs energy; a notification already scheduled stays as it is, so
    // further use does not postpone it.
    EnergyServices::current().scheduleNotification("fullEnergy", 2, kNotificationInterval, kNotificationInterval);
}

void EnergyManager::cancelEnergyNotifications() {
    EnergyServices::current().cancelNotification("fullEnergy");
    EnergyServices::current().cancelNotification("halfEnergy");
}

}  // namespace bw
