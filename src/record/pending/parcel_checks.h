#pragma once

#include "record/pending/pending_action_parcel.h"

#include <optional>
#include <string>

namespace bw {

// Why the game server refuses the parcel whatever it carries, or none: a parcel needs a GUID id of its own. The
// queue sets such a parcel aside before it is sent; the server refuses a batch that holds one.
std::optional<std::string> parcelFormRefusal(const PendingActionParcel& parcel);

}  // namespace bw
