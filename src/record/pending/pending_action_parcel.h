#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "platform/crypto/guid.h"
#include "record/pending/pending_action.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bw {

// The stored and sent form of one action.
class PendingActionParcel : public IJsonSupport {
public:
    std::string actionType;
    std::int64_t actionTime = 0;
    std::string apiVersion;
    // A new random GUID for a new parcel; an absent or malformed id reads as the all-zero GUID.
    crypto::Guid id;
    // Reads as none when absent; an empty object is written for none.
    std::optional<JSONObject> data;
    // The live action; a parcel read back from storage has none.
    PendingActionPtr action;

    PendingActionParcel();

    // Type, version, time and parameters from the action; then the parcel's new id goes into the action.
    static PendingActionParcel create(const PendingActionPtr& action);

    // A field of the wrong kind (or a time beyond 64 bits) throws JsonConversionError.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
