/*
 * Packs a parcel into JSON text and hands it to a Java method or an iOS reader, turning standard
 * exceptions into log entries.
 */
#include "services/native/sdk_parcel_senders.h"

#include <exception>

#include "platform/engine/log.h"

namespace bw {

void SdkParcelAndroid::sendParcel(const std::string& receivingClass, const std::string& receivingMethod,
                                  const SdkParcel& parcel) {
    try {
        methods_.getMethod(receivingClass, receivingMethod, UJavaMethodSignature::Type::VoidString)
            .callVoid(parcel.packToString());
    } catch (const std::exception& error) {
        engine::Log::exception("[SdkParcelAndroid] " + receivingClass + "." + receivingMethod + ": " + error.what());
    }
}

void SdkParcel_iOS::sendParcel(const ParcelReader& reader, const SdkParcel& parcel) {
    try {
        // Calling an empty std::function would throw as well and be caught below; the explicit
        // check puts a clearer reason in the log.
        if (!reader) throw std::runtime_error("no parcel reader");
        reader(parcel.packToString());
    } catch (const std::exception& error) {
        engine::Log::exception(std::string("[SdkParcel_iOS] ") + error.what());
    }
}

}  // namespace bw
