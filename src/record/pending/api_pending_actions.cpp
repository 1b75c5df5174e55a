#include "record/pending/api_pending_actions.h"

#include "core/ticker/each_second.h"
#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "record/auth/api_user_id.h"
#include "record/pending/current_record.h"
#include "record/pending/pending_queue_store.h"
#include "record/services/server_storage.h"
#include "record/services/server_time.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

namespace bw {

ApiPendingActions::ApiPendingActions(ICurrentRecord& record, IServerStorage& storage, IServerTime& serverTime,
                                     std::optional<std::string> deviceId)
    : record_(record), storage_(storage), serverTime_(serverTime), deviceId_(std::move(deviceId)) {}

ApiPendingActions::~ApiPendingActions() {
    *alive_ = false;
}

PendingQueueStore& ApiPendingActions::queueStore() {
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
    if (last_player_) co_return;
    auto holder = std::make_unique<PendingActions_PlayerHolder>();
    const auto stored = queueStore().load();
    if (stored) {
        holder->fromJSON(*stored);
        holder->findUnconfirmedActions();
    }
    last_player_ = std::move(holder);
    if (!stored) save();
}

bool ApiPendingActions::addAction(const PendingActionPtr& action, PendingActionMode mode) {
    if (!last_player_) {
        engine::Log::error("[PendingActions] the queue is not loaded; refused " + action->actionId());
        return false;
    }
    action->actionTime = serverTime_.backendNow();
    flushBuffer();
    const bool queued = queueAndApply(action);
    record_.notifyPlayerUpdated();
    save();
    if (queued && mode == PendingActionMode::SaveImmediately) sendToServerLater();
    return queued;
}

void ApiPendingActions::addActionLater(const PendingActionPtr& action) {
    pendingBuffer_.push_back(action);
}

void ApiPendingActions::sendFromBuffer() {
    if (flushBuffer()) {
        record_.notifyPlayerUpdated();
        save();
    }
    sendToServerLater();
}

void ApiPendingActions::addActions(const std::vector<PendingActionPtr>& actions) {
    for (const auto& action : actions) {
        action->actionTime = serverTime_.backendNow();
        pendingBuffer_.push_back(action);
    }
    sendFromBuffer();
}

bool ApiPendingActions::flushBuffer() {
    if (pendingBuffer_.empty() || !last_player_) return false;
    std::vector<PendingActionPtr> buffered = std::move(pendingBuffer_);
    pendingBuffer_ = {};
    for (const auto& action : buffered) queueAndApply(action);
    return true;
}

bool ApiPendingActions::queueAndApply(const PendingActionPtr& action) {
    try {
        last_player_->pushPendingAction(action);
    } catch (const std::exception& failure) {
        // Neither queued nor applied: the local record never shows a change the server will not get.
        engine::Log::exception("[Caught] Pending action failed " + action->actionId());
        engine::Log::exception(failure.what());
        return false;
    }
    const PlayerPtr player = record_.currentPlayer();
    if (!player) {
        engine::Log::error("applyPendingAction Player is missing");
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
    isDirty_ = true;
    try {
        queueStore().save(*last_player_);
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[PendingActions] storing the queue failed: ") + failure.what());
        return false;
    }
    forceSaveToStorage();
    return true;
}

void ApiPendingActions::forceSaveToStorage() {
    if (!last_player_ || !isDirty_) return;
    storage_.flush();
    isDirty_ = false;
}

std::optional<ApiPendingActions::Parcels> ApiPendingActions::takePendingActions() {
    if (isRequestInProcess_) return std::nullopt;
    if (!last_player_) {
        engine::Log::exception("PendingAction::takePendingActions last_player is missing");
        return std::nullopt;
    }
    const PendingActions_PlayerHolder before = *last_player_;
    auto taken = last_player_->takePendingActions();
    if (!taken) return std::nullopt;
    if (!save()) {
        engine::Log::error("[PendingAction] taking actions failed; the queue stays as it was");
        *last_player_ = before;
        return std::nullopt;
    }
    isRequestInProcess_ = true;
    return taken;
}

void ApiPendingActions::confirmDelivery() {
    if (!last_player_) {
        engine::Log::exception("PendingAction::confirmDelivery last_player is missing");
        return;
    }
    if (last_player_->confirmDelivery()) save();
    isRequestInProcess_ = false;
}

void ApiPendingActions::returnPendingActions(const std::optional<Parcels>& batch, std::string_view url) {
    if (!batch) return;
    if (!last_player_) {
        engine::Log::exception("PendingAction::returnPendingActions last_player is missing");
        return;
    }
    if (!batch->empty()) {
        engine::Log::warning(fmt::format("Pending action returned={}/::{}", batch->size(), url));
        last_player_->returnPendingActions(*batch);
        save();
    }
    isRequestInProcess_ = false;
}

void ApiPendingActions::removeAllPendingActions() {
    if (!last_player_) return;
    last_player_->pending_actions = {};
    last_player_->notconfirmed_actions = {};
    save();
}

void ApiPendingActions::applyPendingActions(Player& player) const {
    if (last_player_) last_player_->applyPendingActions(player);
}

void ApiPendingActions::sendToServerLater() {
    if (send_is_planned_) return;
    send_is_planned_ = true;
    async::Scheduler::require().schedule(kSendDelaySeconds,
                                         [this, alive = std::weak_ptr<bool>(alive_)](bool abandoned) {
                                             const auto stillAlive = alive.lock();
                                             if (abandoned || !stillAlive || !*stillAlive) return;
                                             send_is_planned_ = false;
                                             performSendToServerImmediate();
                                         });
}

void ApiPendingActions::performSendToServerImmediate() {
    if (!serverTime_.isTimeValid()) return;
    if (isRequestInProcess_) {
        engine::Log::warning("The pending actions is being delivered now");
        return;
    }
    if (!last_player_) return;
    deliverPendingActions(kDeliveryTimeoutSeconds).forget();
    send_is_planned_ = false;
}

async::Task<bool> ApiPendingActions::deliverPendingActions(double timeoutSeconds) {
    if (!last_player_ || !last_player_->hasPendingActions()) co_return true;
    engine::Log::log(fmt::format("[PA] sending...{}", last_player_->getPendingCount()));
    auto update = updatePlayerFromBackendAsync(timeoutSeconds);
    co_return co_await update;
}

async::Task<bool> ApiPendingActions::updatePlayerFromBackendAsync(double timeoutSeconds, CallbackSuccess callback) {
    bool result = false;
    if (updater_) {
        auto update = updater_->updatePlayerFromBackend(static_cast<int>(std::lround(timeoutSeconds)));
        result = co_await update;
    } else {
        engine::Log::error("[PA] no update request to deliver the queue with");
    }
    if (callback) callback(result);
    co_return result;
}

}  // namespace bw
