/*
 * Carries local changes from the game to the server. An action is queued in the holder, applied to
 * the current record and stored; a delayed send then delivers the queue in batches through the
 * updater. takePendingActions opens a request, and confirmDelivery, returnPendingActions or a
 * successful setAsideRefusedParcel closes it, with isRequestInProcess_ keeping a second one from
 * opening meanwhile. prepareForUse has to load the holder first: until then addAction refuses,
 * while buffered actions wait.
 */
#include "record/pending/api_pending_actions.h"

#include "core/ticker/each_second.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "record/api/request_limits.h"
#include "record/auth/api_user_id.h"
#include "record/pending/current_record.h"
#include "record/pending/pending_queue_store.h"
#include "record/services/server_storage.h"
#include "record/services/server_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace bw {

ApiPendingActions::ApiPendingActions(ICurrentRecord& record, IServerStorage& storage, IServerTime& serverTime,
                                     std::optional<std::string> deviceId)
    : record_(record), storage_(storage), serverTime_(serverTime), deviceId_(std::move(deviceId)) {}

// Ticker listeners and a planned send can outlive this object. They hold the flag weakly and check
// its value too, so they stop even if something still keeps the flag itself alive.
ApiPendingActions::~ApiPendingActions() {
    *alive_ = false;
}

PendingQueueStore& ApiPendingActions::queueStore() {
    // Built at first use, because the key may need the device id, and reading that can generate
    // one. The store then keeps its key until it is dropped.
    if (!store_) store_ = std::make_unique<PendingQueueStore>(storage_, storageKey());
    return *store_;
}

std::string ApiPendingActions::storageKey() const {
    return PendingActions_PlayerHolder::getStorageKey(deviceId_ ? *deviceId_ : ApiUserId::getUserDeviceId());
}

std::string ApiPendingActions::setAsideKey() const {
    return storageKey() + std::string(PendingQueueStore::kSetAsideSuffix);
}

async::Task<> ApiPendingActions::init() {
    EachSecond& ticker = EachSecond::Instance();
    auto flushWhileAlive = [this, alive = std::weak_ptr<bool>(alive_)] {
        const auto stillAlive = alive.lock();
        if (stillAlive && *stillAlive) flush();
    };
    ticker.signalOnPause.addListener(flushWhileAlive);
    ticker.signalOnResume.addListener(flushWhileAlive);
    auto preparing = prepareForUse();
    co_await preparing;
}

async::Task<> ApiPendingActions::prepareForUse() {
    // A second call does nothing. holder_ is assigned only after loading and reading succeed, so a
    // failure on the way leaves the queue unloaded.
    if (holder_) co_return;
    auto holder = std::make_unique<PendingActions_PlayerHolder>();
    const auto stored = queueStore().load();
    if (stored) {
        holder->fromJSON(*stored);
        holder->findUnconfirmedActions();
    }
    holder_ = std::move(holder);
    if (!stored) save();
}

#if BW_DEV_BUILD
async::Task<> ApiPendingActions::reloadForCurrentDevice() {
    // Buffered actions belong to the old device's queue, so they are stored under its key before
    // the store is dropped. Both resets are needed: prepareForUse returns early while a holder
    // exists, and the store keeps its old key.
    if (flushBuffer()) saveQueued();
    holder_.reset();
    store_.reset();
    replacedSinceSave_.clear();
    isDirty_ = false;
    auto preparing = prepareForUse();
    co_await preparing;
}
#endif

bool ApiPendingActions::addAction(const PendingActionPtr& action, PendingActionMode mode) {
    if (!holder_) {
        engine::Log::error("[PA] the queue is not loaded; refused " + action->actionId());
        return false;
    }
    action->actionTime = serverTime_.backendNow();
    // Buffered actions were added earlier, so they enter the queue before this one.
    flushBuffer();
    const bool queued = queueAndApply(action);
    // One notification and one store cover the flushed buffer and the new action. They run even if
    // the new action was refused, since the buffer may have changed the record.
    record_.notifyPlayerUpdated();
    saveQueued();
    if (queued && mode == PendingActionMode::SaveImmediately) sendToServerLater();
    return queued;
}

void ApiPendingActions::addActionLater(const PendingActionPtr& action) {
    // Held in memory only: the action is neither applied nor stored until the buffer is next
    // flushed.
    pendingBuffer_.push_back(action);
}

void ApiPendingActions::sendFromBuffer() {
    if (flushBuffer()) {
        record_.notifyPlayerUpdated();
        saveQueued();
    }
    // Planned even when the buffer was empty, so that actions already in the queue go out too.
    sendToServerLater();
}

void ApiPendingActions::addActions(const std::vector<PendingActionPtr>& actions) {
    for (const auto& action : actions) {
        action->actionTime = serverTime_.backendNow();
        // Going through the buffer lets a list of three actions cost one notification and one
        // store instead of three.
        pendingBuffer_.push_back(action);
    }
    sendFromBuffer();
}

bool ApiPendingActions::flushBuffer() {
    // Without a holder the buffer stays untouched, so actions added before loading are kept for a
    // later flush.
    if (pendingBuffer_.empty() || !holder_) return false;
    // Emptied before the loop, so an action buffered while another is being applied lands in the
    // new buffer and does not disturb the iteration.
    std::vector<PendingActionPtr> buffered = std::move(pendingBuffer_);
    pendingBuffer_ = {};
    for (const auto& action : buffered) queueAndApply(action);
    return true;
}

// True means queued, not applied: a missing record or a failing updatePlayer still gives true,
// because the action remains in the queue.
bool ApiPendingActions::queueAndApply(const PendingActionPtr& action) {
    try {
        const std::vector<crypto::Guid> replaced = holder_->pushPendingAction(action);
        // Replaced ids gather over several pushes until one saveQueued hands them to the store.
        replacedSinceSave_.insert(replacedSinceSave_.end(), replaced.begin(), replaced.end());
    } catch (const std::exception& failure) {
        // Neither queued nor applied: the local record never shows a change the server will not get.
        engine::Log::exception("[Caught] Pending action failed " + action->actionId());
        engine::Log::exception(failure.what());
        return false;
    }
    const PlayerPtr player = record_.currentPlayer();
    if (!player) {
        engine::Log::error("[PA] applyPendingAction Player is missing");
        return true;
    }
    try {
        action->updatePlayer(*player);
    } catch (const std::exception& failure) {
        engine::Log::exception("[Caught] Pending action failed to apply " + action->actionId());
        engine::Log::exception(failure.what());
    }
    return true;
}

bool ApiPendingActions::save() {
    replacedSinceSave_.clear();
    return store([this] { queueStore().save(*holder_); });
}

bool ApiPendingActions::saveQueued() {
    const std::vector<crypto::Guid> replaced = std::exchange(replacedSinceSave_, {});
    return store([&] { queueStore().saveQueued(*holder_, replaced); });
}

bool ApiPendingActions::store(const std::function<void()>& write) {
    // Set before the write, so a write that throws leaves the mark standing; forceSaveToStorage
    // clears it only once the flush has returned.
    isDirty_ = true;
    try {
        write();
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[PA] storing the queue failed: ") + failure.what());
        return false;
    }
    forceSaveToStorage();
    return true;
}

void ApiPendingActions::forceSaveToStorage() {
    if (!holder_ || !isDirty_) return;
    storage_.flush();
    isDirty_ = false;
}

std::optional<ApiPendingActions::Parcels> ApiPendingActions::takePendingActions() {
    if (isRequestInProcess_ || deliveriesHeld_) return std::nullopt;
    if (!holder_) {
        engine::Log::exception("[PA] PendingAction::takePendingActions last_player is missing");
        return std::nullopt;
    }
    // Taking changes the holder, so this copy allows going back if the new state cannot be stored.
    const PendingActions_PlayerHolder before = *holder_;
    auto taken = holder_->takePendingActions();
    if (!taken) return std::nullopt;
    // The taken state has to be stored before the caller gets the parcels; if that fails, nothing
    // is handed out.
    if (!save()) {
        engine::Log::error("[PA] taking actions failed; the queue stays as it was");
        *holder_ = before;
        return std::nullopt;
    }
    // Set after the last early return, so a failed take does not block the next request.
    isRequestInProcess_ = true;
    return taken;
}

void ApiPendingActions::confirmDelivery() {
    if (!holder_) {
        engine::Log::exception("[PA] PendingAction::confirmDelivery last_player is missing");
        return;
    }
    // Stored only when the holder reports a change, but the request is closed either way.
    if (holder_->confirmDelivery()) save();
    isRequestInProcess_ = false;
}

void ApiPendingActions::returnPendingActions(const std::optional<Parcels>& batch, std::string_view url) {
    // No batch means that no request was opened for it, so the mark is left alone. An empty batch
    // did open one and closes it below.
    if (!batch) return;
    if (!holder_) {
        engine::Log::exception("[PA] PendingAction::returnPendingActions last_player is missing");
        return;
    }
    if (!batch->empty()) {
        engine::Log::warning(fmt::format("[PA] Pending action returned={}/::{}", batch->size(), url));
        holder_->returnPendingActions(*batch);
        save();
    }
    isRequestInProcess_ = false;
}

// Returning false leaves the holder and the request mark as they were, so the caller can still
// return the whole batch. With parcels A, B and C and a refusal naming B, B is set aside while A
// and C go back to the queue.
bool ApiPendingActions::setAsideRefusedParcel(const std::optional<Parcels>& batch,
                                              const std::optional<ResponseErrorData>& refusal, std::string_view url) {
    if (!batch || !holder_ || !refusal || !refusal->parcelId) return false;
    const auto refused = [&](const PendingActionParcel& parcel) { return parcel.id.toString() == *refusal->parcelId; };
    if (std::none_of(batch->begin(), batch->end(), refused)) return false;
    Parcels rest;
    for (const auto& parcel : *batch) {
        if (!refused(parcel)) {
            rest.push_back(parcel);
            continue;
        }
        const std::string description = fmt::format("parcel {} {} refused by the game server ({})",
                                                    parcel.id.toString(), parcel.actionType, refusal->message);
        // Has to succeed before the rest is returned; otherwise the refused parcel would be in
        // neither place.
        if (!queueStore().setAside(parcel.toJSON().ToString(), description)) return false;
    }
    engine::Log::warning(fmt::format("[PA] Pending action returned={}/::{}", rest.size(), url));
    holder_->returnPendingActions(std::move(rest));
    save();
    isRequestInProcess_ = false;
    return true;
}

void ApiPendingActions::removeAllPendingActions() {
    if (!holder_) return;
    holder_->clear();
    // Stored at once, so that the cleared actions do not come back at the next load.
    save();
}

void ApiPendingActions::applyPendingActions(Player& player) const {
    // Works on the record passed in, not on the current one, and does nothing while no queue is
    // loaded.
    if (holder_) holder_->applyPendingActions(player);
}

void ApiPendingActions::sendToServerLater() {
    // Calls made during the delay share one send: three quick actions plan a single callback.
    if (sendPlanned_) return;
    sendPlanned_ = true;
    async::Scheduler::require().schedule(kSendDelaySeconds,
                                         [this, alive = std::weak_ptr<bool>(alive_)](bool abandoned) {
                                             const auto stillAlive = alive.lock();
                                             // Liveness is checked before any member is touched,
                                             // since this may already be gone.
                                             if (abandoned || !stillAlive || !*stillAlive) return;
                                             sendPlanned_ = false;
                                             performSendToServerImmediate();
                                         });
}

void ApiPendingActions::resumeDeliveries() {
    deliveriesHeld_ = false;
    // A send that came due while deliveries were held returned without delivering, so waiting
    // actions need a new plan.
    if (holder_ && holder_->hasPendingActions()) sendToServerLater();
}

void ApiPendingActions::performSendToServerImmediate() {
    // Returning here loses nothing: the actions stay queued for a later send.
    if (!serverTime_.isTimeValid() || deliveriesHeld_) return;
    if (isRequestInProcess_) {
        engine::Log::warning("[PA] The pending actions is being delivered now");
        return;
    }
    if (!holder_) return;
    // Nobody awaits this delivery, so its result is dropped.
    deliverPendingActions(kDeliveryTimeoutSeconds).forget();
    sendPlanned_ = false;
}

async::Task<bool> ApiPendingActions::deliverPendingActions(double timeoutSeconds) {
    if (!holder_ || !holder_->hasPendingActions()) co_return true;
    // A queue longer than one request carries goes in several requests, one after another.
    const auto queued = static_cast<std::size_t>(holder_->getPendingCount());
    // The count taken at the start bounds the requests: with a limit of 100, a count of 250 allows
    // three. Actions queued meanwhile do not prolong the loop.
    for (std::size_t batch = 0; batch * kMaxParcelsPerRequest < queued; ++batch) {
        // Checked again on each pass, because the queue can be emptied or dropped while a request
        // is awaited.
        if (!holder_ || !holder_->hasPendingActions()) break;
        engine::Log::log(fmt::format("[PA] sending...{}", holder_->getPendingCount()));
        auto update = updatePlayerFromBackendAsync(timeoutSeconds);
        // The first failed request ends the delivery, and later batches are not tried.
        if (!co_await update) co_return false;
    }
    co_return true;
}

async::Task<bool> ApiPendingActions::updatePlayerFromBackendAsync(double timeoutSeconds, CallbackSuccess callback) {
    bool result = false;
    if (updater_) {
        // Rounds to whole seconds, halves away from zero: 7.5 becomes 8.
        auto update = updater_->updatePlayerFromBackend(static_cast<int>(std::lround(timeoutSeconds)));
        result = co_await update;
    } else {
        engine::Log::error("[PA] no update request to deliver the queue with");
    }
    // Also called when there is no updater, then with false.
    if (callback) callback(result);
    co_return result;
}

}  // namespace bw
