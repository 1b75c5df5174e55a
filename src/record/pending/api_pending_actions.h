#pragma once

#include "core/callbacks/callback_types.h"
#include "core/runtime/singleton.h"
#include "platform/async/task.h"
#include "record/backend/backend_response.h"
#include "record/pending/pending_actions_player_holder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class ICurrentRecord;
class IServerStorage;
class IServerTime;
class PendingQueueStore;

// The update request that delivers the queue (the endpoint layer implements it).
class IPlayerUpdater {
public:
    virtual ~IPlayerUpdater() = default;
    virtual async::Task<bool> updatePlayerFromBackend(int timeoutSeconds) = 0;
};

// The persistent queue of pending actions and its batched delivery. Every queued action is applied to the
// current record at once, and every change of the queue is stored (PendingQueueStore: only what changed) and
// flushed to disk before the call returns, so a queued action survives the process being killed. The game's
// queue is Instance(), built by the start-up's factory; it lives for the process (re-login keeps it).
class ApiPendingActions : public Singleton<ApiPendingActions> {
public:
    using Parcels = PendingActions_PlayerHolder::Parcels;

    static constexpr double kSendDelaySeconds = 15.0;
    static constexpr int kDeliveryTimeoutSeconds = 120;

    // The queue of the record holder, stored under the device id; none is the game's device id, read when the
    // key is needed.
    ApiPendingActions(ICurrentRecord& record, IServerStorage& storage, IServerTime& serverTime,
                      std::optional<std::string> deviceId = std::nullopt);
    ~ApiPendingActions();
    ApiPendingActions(const ApiPendingActions&) = delete;
    ApiPendingActions& operator=(const ApiPendingActions&) = delete;

    // The update request that delivers the queue; while there is none, a delivery fails.
    void setPlayerUpdater(IPlayerUpdater* updater) { updater_ = updater; }
    // Forgets the update request if it is still the given one.
    void clearPlayerUpdater(const IPlayerUpdater* updater) {
        if (updater_ == updater) updater_ = nullptr;
    }

    // Once at start-up, after the enciphered store is ready: flush runs on every application pause and
    // resume, then the stored queue is loaded.
    async::Task<> init();

    // Loads the stored queue when none is loaded; a missing one is created and stored. Stored parcels that do
    // not read are set aside, never sent.
    async::Task<> prepareForUse();
    bool isLoaded() const { return holder_ != nullptr; }
#if BW_DEV_BUILD
    // The device id changed (the developer profile switcher): stores what is buffered into the loaded queue,
    // forgets that queue and its store, then loads the queue stored under the current device id. The caller delivers
    // the old queue first; what it could not deliver stays stored under the old id.
    async::Task<> reloadForCurrentDevice();
#endif

    // Stamps, applies, queues, stores and, in SaveImmediately, plans a delivery. False when the action could
    // not be queued (its parcel could not be made, or no queue is loaded): it is then not applied either.
    bool addAction(const PendingActionPtr& action, PendingActionMode mode);
    // Buffers the action as it is; the next addAction, sendFromBuffer or addActions applies it.
    void addActionLater(const PendingActionPtr& action);
    void sendFromBuffer();
    void addActions(const std::vector<PendingActionPtr>& actions);

    // The whole queue for a request, or none (nothing queued, a batch in flight, or no queue loaded).
    std::optional<Parcels> takePendingActions();
    void confirmDelivery();
    void returnPendingActions(const std::optional<Parcels>& batch, std::string_view url);
    // The request was refused. When the refusal names a parcel of the batch, that parcel is set aside (kept
    // under setAsideKey(), never sent again) and the rest of the batch goes back to the front of the queue:
    // true, the caller sends again. Otherwise nothing changes and the answer is false.
    bool setAsideRefusedParcel(const std::optional<Parcels>& batch, const std::optional<ResponseErrorData>& refusal,
                               std::string_view url);
    void removeAllPendingActions();
    // While held no batch is taken or sent: a reset of the record on the server is under way, and a batch
    // landing after it would write the old state into the fresh record. Resuming plans a send of what is queued.
    void holdDeliveries() {
        deliveriesHeld_ = true;
    }
    void resumeDeliveries();
    bool deliveriesHeld() const {
        return deliveriesHeld_;
    }
    void applyPendingActions(Player& player) const;

    void sendToServerLater();
    void performSendToServerImmediate();
    void flush() {
        performSendToServerImmediate();
    }
    async::Task<bool> deliverPendingActions(double timeoutSeconds);
    async::Task<bool> updatePlayerFromBackendAsync(double timeoutSeconds, CallbackSuccess callback = {});
    void forceSaveToStorage();

    bool isRequestInProcess() const {
        return isRequestInProcess_;
    }
    bool isSendPlanned() const {
        return sendPlanned_;
    }
    const PendingActions_PlayerHolder* holder() const {
        return holder_.get();
    }
    std::string storageKey() const;
    // Where parcels that are never sent are kept (PendingQueueStore).
    std::string setAsideKey() const;

private:
    // Made over the storage and the key when first needed.
    PendingQueueStore& queueStore();

    // Applies the buffered actions in order; answers whether any was.
    bool flushBuffer();
    bool queueAndApply(const PendingActionPtr& action);
    // Stores and flushes the queue; false (logged) when it could not be stored.
    bool save();
    // The same when only queueing changed it since the last save.
    bool saveQueued();
    bool store(const std::function<void()>& write);

    ICurrentRecord& record_;
    IServerStorage& storage_;
    IServerTime& serverTime_;
    std::optional<std::string> deviceId_;
    IPlayerUpdater* updater_ = nullptr;
    bool deliveriesHeld_ = false;
    std::unique_ptr<PendingQueueStore> store_;
    std::unique_ptr<PendingActions_PlayerHolder> holder_;
    std::vector<PendingActionPtr> pendingBuffer_;
    // The parcels queueing replaced since the last save.
    std::vector<crypto::Guid> replacedSinceSave_;
    bool isRequestInProcess_ = false;
    bool sendPlanned_ = false;
    bool isDirty_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bw
