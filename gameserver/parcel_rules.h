#pragma once

#include "record/pending/pending_action_parcel.h"

#include <optional>
#include <string>

namespace bw::gameserver {

// Why the server will not apply a parcel, or none when it may: its form (parcelFormRefusal) first; cheat
// actions pass only on a server started for development; currency and balance amounts must be whole numbers
// from 0 to 2^31 - 1.
std::optional<std::string> parcelRefusal(const PendingActionParcel& parcel, bool cheatsAllowed);

}  // namespace bw::gameserver
