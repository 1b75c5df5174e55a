#pragma once

#include <memory>

#include "core/json/json_object.h"
#include "record/player/raw_json_record.h"

namespace bw {

// The economy's records over the player record's parts, which keep their JSON. A part is read into a typed
// copy and written back as a new part, so no live part is ever changed in place or shared with an action.
template <JsonReadableRecord T>
T readRecordPart(const RawPart& part) {
    return part ? JSONObject::read<T>(part->json()) : T{};
}

inline RawPart newRecordPart(JSONObject json) {
    return std::make_shared<RawJsonRecord>(std::move(json));
}

// A JSON object that shares no node with the original.
inline JSONObject deepCopy(const JSONObject& obj) {
    return JSONObject::createFromString(obj.ToString());
}

// A new part holding a deep copy of the part's JSON; none stays none.
inline RawPart copyOfPart(const RawPart& part) {
    return part ? newRecordPart(deepCopy(part->json())) : nullptr;
}

}  // namespace bw
