#pragma once

#include <functional>
#include <string>

#include "services/native/java/java_method_storage.h"
#include "services/native/sdk_parcel.h"

namespace bw {

// Sends parcels to a plug-in's static Java method taking one text (handles cached by the method storage). A
// failure (class or method missing, a Java exception) is logged as an exception and dropped: the sender learns
// nothing of it, and nothing is tried again. Main thread only.
class SdkParcelAndroid {
public:
    explicit SdkParcelAndroid(UJavaMethodStorage& methods) : methods_(methods) {}

    // `receivingClass` in slash form ("com/ploxa/ads/RewardedAds").
    void sendParcel(const std::string& receivingClass, const std::string& receivingMethod, const SdkParcel& parcel);

private:
    UJavaMethodStorage& methods_;
};

// A native entry point of iOS taking the parcel's JSON text. No iOS reader is wired in this build.
using ParcelReader = std::function<void(const std::string& parcelText)>;

// Hands parcels to an iOS reader; a failure of the reader is logged as an exception and dropped.
class SdkParcel_iOS {
public:
    static void sendParcel(const ParcelReader& reader, const SdkParcel& parcel);
};

}  // namespace bw
