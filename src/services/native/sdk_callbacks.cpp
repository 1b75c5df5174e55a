/*
 * Matches plug-in replies to waiting requests by number. The receiver component on the host object
 * passes the reply text to onParcelCallback, which parses it and queues the parcel for the main
 * thread. There processParcel reads the number, and processCallbackById removes and runs the
 * callback. processCallback joins at processParcel with a reply built in the process, so it meets
 * the same checks.
 */
#include "services/native/sdk_callbacks.h"

#include <exception>
#include <limits>

#include "core/json/json_type.h"
#include "core/ticker/ui_thread.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/message_delivery.h"
#include "platform/json/number.h"

namespace bw {

// Listens for plug-in replies under the host object's name while the object exists.
class ParcelCallbackReceiver final : public engine::Component {
public:
    explicit ParcelCallbackReceiver(engine::MessageDelivery::Receiver receiver) : receiver_(std::move(receiver)) {}

protected:
    void awake() override {
        engine::MessageDelivery::instance().listen(PlinthSdk::HOST_OBJECT_NAME, SdkCallbacks::kReceiverMethod,
                                                   receiver_);
    }
    void onDestroy() override {
        engine::MessageDelivery::instance().stopListening(PlinthSdk::HOST_OBJECT_NAME, SdkCallbacks::kReceiverMethod);
    }

private:
    engine::MessageDelivery::Receiver receiver_;
};

SdkCallbacks::SdkCallbacks(PlinthSdk& sdk) : sdk_(sdk) {}

SdkCallbacks::~SdkCallbacks() {
    // Destroys just the component, because the host object belongs to PlinthSdk and stays in
    // place.
    if (ParcelCallbackReceiver* receiver = receiver_.get()) engine::destroy(receiver);
}

void SdkCallbacks::init() {
    if (receiver_) return;
    std::weak_ptr<bool> alive = alive_;
    receiver_ = sdk_.getHostObject().addComponent<ParcelCallbackReceiver>([this, alive](const std::string& json) {
        if (alive.lock()) onParcelCallback(json);
    });
}

void SdkCallbacks::ensureInit() {
    if (isInit()) return;
    engine::Log::error("Init must be called before using method");
    init();
}

std::int32_t SdkCallbacks::registerCallback(ParcelCallback callback) {
    ensureInit();
    // Checked before the increment, which would overflow a signed integer at the maximum. The 0
    // returned here matches no stored callback, since numbers start at 1.
    if (nextCallback_ == std::numeric_limits<std::int32_t>::max()) {
        engine::Log::error("[SdkCallbacks] Every callback number has been handed out; the reply cannot be routed");
        return 0;
    }
    const std::int32_t callbackId = nextCallback_++;
    pendingCallbacks_.emplace(callbackId, std::move(callback));
    return callbackId;
}

void SdkCallbacks::unregisterCallback(std::int32_t callbackId) {
    pendingCallbacks_.erase(callbackId);
}

void SdkCallbacks::onParcelCallback(const std::string& json) {
    SdkParcel parcel = SdkParcel::readFromString(json);
    std::weak_ptr<bool> alive = alive_;
    // The registry may be gone by the time the queued lambda runs, so the weak pointer is checked
    // there, on the main thread, and not at the moment of queuing.
    UIThread::switchToUiThread([this, alive, parcel = std::move(parcel)] {
        if (alive.lock()) processParcel(parcel);
    });
}

std::int32_t SdkCallbacks::callbackIdOf(const SdkParcel& parcel) const {
    if (!parcel.data) return 0;
    const std::optional<JSONType> value = parcel.data->get("callback");
    const json::Number* number = value ? value->node()->asNumber() : nullptr;
    if (!number || (number->kind() != json::Number::Kind::Int && number->kind() != json::Number::Kind::UInt)) return 0;
    const std::optional<std::int64_t> whole = number->toInt64();
    // The range is tested on the 64-bit value before the cast. With nextCallback_ at 5, 4 is
    // accepted, while 0, 5 and 4294967297 all give 0; a bare cast would turn the last one into 1.
    return whole && *whole >= 1 && *whole < nextCallback_ ? static_cast<std::int32_t>(*whole) : 0;
}

void SdkCallbacks::processParcel(const SdkParcel& parcel) {
    processCallbackById(callbackIdOf(parcel), parcel);
}

void SdkCallbacks::processCallbackById(std::int32_t callbackId, const SdkParcel& parcel) {
    auto found = pendingCallbacks_.find(callbackId);
    // Replies whose number could not be read arrive here as 0 and end in this branch, as do
    // replies to callbacks that were unregistered or have already run.
    if (found == pendingCallbacks_.end()) {
        engine::Log::exception("Missing callback id=" + std::to_string(callbackId) + "/SdkParcel");
        return;
    }
    // Taken out of the map before the call, so the callback can register or unregister numbers
    // without disturbing the entry being run.
    ParcelCallback callback = std::move(found->second);
    pendingCallbacks_.erase(found);
    try {
        callback(parcel);
    } catch (const std::exception& error) {
        engine::Log::exception("[SdkCallbacks] Callback " + std::to_string(callbackId) + " failed: " + error.what());
    } catch (...) {
        engine::Log::exception("[SdkCallbacks] Callback " + std::to_string(callbackId) + " failed");
    }
}

void SdkCallbacks::processCallback(std::int32_t callbackId, const JSONObject& data) {
    SdkParcel parcel;
    parcel.arguments = data;
    // The number travels through JSON and callbackIdOf like one from a plug-in, so an id that was
    // never handed out is logged as 0 and not as itself.
    JSONObject routing;
    routing.set("callback", callbackId);
    parcel.data = routing;
    processParcel(parcel);
}

}  // namespace bw
