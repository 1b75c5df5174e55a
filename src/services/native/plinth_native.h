#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ref.h"
#include "services/native/java/java_method_storage.h"

namespace bw {

class PlinthNativeReceiver;

// Small native services: text-keyed callbacks that native code fires through the object "PlinthNativeObject",
// the device's time-zone offset, and the store's in-app review. Main thread only.
class PlinthNative {
public:
    using StringCallback = std::function<void(const std::string& payload)>;
    static constexpr std::string_view kObjectName = "PlinthNativeObject";
    static constexpr std::string_view kReceiverMethod = "messageFireCallback";

    explicit PlinthNative(UJavaMethodStorage& methods) : methods_(methods) {}
    ~PlinthNative();
    PlinthNative(const PlinthNative&) = delete;
    PlinthNative& operator=(const PlinthNative&) = delete;

    // Makes sure the persistent receiving object exists (again after the engine destroyed it).
    PlinthNative& Instance();

    // "cb1", "cb2", ...; a callback stored under the same id before is replaced.
    std::string registerCallback(StringCallback cb);
    // {"callbackId": text, "payload": text}: the callback of that id is removed, then called with the payload (a
    // throwing callback is logged). Malformed text, or an id that is not registered, does nothing.
    void messageFireCallback(const std::string& method);
    std::size_t callbackCount() const { return stringCallbacks_.size(); }

    // The device zone's offset from UTC now, in whole minutes.
    static std::int32_t getTimezoneOffset();
    // False while the switch is off; otherwise asks the review plug-in and answers true, also when the call failed
    // (logged).
    bool tryToShowNativeReview();
    bool androidNativeReviewsEnabled() const { return androidNativeReviewsEnabled_; }
    void setAndroidNativeReviewsEnabled(bool enabled) { androidNativeReviewsEnabled_ = enabled; }

private:
    UJavaMethodStorage& methods_;
    std::map<std::string, StringCallback, std::less<>> stringCallbacks_;
    std::int32_t nextCallbackId_ = 1;
    bool androidNativeReviewsEnabled_ = false;
    engine::Ref<PlinthNativeReceiver> receiver_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bw
