#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/json/json_object.h"
#include "platform/engine/ref.h"
#include "services/native/plinth_sdk.h"
#include "services/native/sdk_parcel.h"

namespace bw {

class ParcelCallbackReceiver;

// The numbered reply callbacks of plug-in requests. A request announces a number registerCallback handed out; the
// plug-in's reply parcel carries it in "data" → "callback" and reaches onParcelCallback on the host object, which
// parses it where it arrives and queues its dispatch on the main thread (one queued callback a frame). Numbers
// run from 1 up and are never handed out twice; a callback runs at most once, for the first reply with its
// number. Whoever may abandon a request unregisters its numbers. Main thread only, but for onParcelCallback.
class SdkCallbacks {
public:
    using ParcelCallback = std::function<void(const SdkParcel& reply)>;
    static constexpr std::string_view kReceiverMethod = "onParcelCallback";

    explicit SdkCallbacks(PlinthSdk& sdk);
    ~SdkCallbacks();
    SdkCallbacks(const SdkCallbacks&) = delete;
    SdkCallbacks& operator=(const SdkCallbacks&) = delete;

    // Attaches the receiver to the host object once (again after the engine has destroyed it).
    void init();
    // Logs "Init must be called before using method" and runs init when it has not run.
    void ensureInit();
    bool isInit() const { return bool(receiver_); }

    // The next number; 0 (logged) once every positive 32-bit number has been handed out.
    std::int32_t registerCallback(ParcelCallback callback);
    // A number that is not registered is ignored.
    void unregisterCallback(std::int32_t callbackId);
    std::size_t pendingCount() const { return pendingCallbacks_.size(); }

    // Any thread: reads the reply and queues its dispatch on the main thread.
    void onParcelCallback(const std::string& json);
    // Dispatches a reply on the calling thread by its "data" → "callback": a JSON whole number that was handed
    // out; anything else reads as 0.
    void processParcel(const SdkParcel& parcel);
    // Removes the callback, then calls it (a throwing callback is logged); a number without a callback logs
    // "Missing callback id=<n>/SdkParcel".
    void processCallbackById(std::int32_t callbackId, const SdkParcel& parcel);
    // A reply made inside the process ({"callback": id} in "data", `data` as "arguments"), dispatched at once.
    void processCallback(std::int32_t callbackId, const JSONObject& data);

private:
    std::int32_t callbackIdOf(const SdkParcel& parcel) const;

    PlinthSdk& sdk_;
    std::map<std::int32_t, ParcelCallback> pendingCallbacks_;
    std::int32_t nextCallback_ = 1;
    engine::Ref<ParcelCallbackReceiver> receiver_;
    // Expires with this registry, so that a reply queued or delivered afterwards finds nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bw
