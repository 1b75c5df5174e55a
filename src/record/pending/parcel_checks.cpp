/*
 * Refuses a parcel whose id is the empty GUID and passes any other.
 */
#include "record/pending/parcel_checks.h"

namespace bw {

std::optional<std::string> parcelFormRefusal(const PendingActionParcel& parcel) {
    if (parcel.id.isEmpty()) return "a parcel without a valid id";
    return std::nullopt;
}

}  // namespace bw
