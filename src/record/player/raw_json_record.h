#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// A part of the player record whose format belongs to a later subsystem (energy, experience, boards,
// tutorials, events, ...). The record keeps it as the JSON object it was read from and writes that object
// back unchanged; the owning subsystem reads its own record from json().
class RawJsonRecord : public JSONSupport {
public:
    RawJsonRecord() = default;
    explicit RawJsonRecord(JSONObject json) : json_(std::move(json)) {}

    void fromJSON(const JSONObject& obj) override { json_ = obj; }
    JSONObject toJSON() const override { return json_; }

    const JSONObject& json() const { return json_; }
    JSONObject& json() { return json_; }

private:
    JSONObject json_;
};

using RawPart = std::shared_ptr<RawJsonRecord>;

inline RawPart newRawPart() {
    return std::make_shared<RawJsonRecord>();
}

}  // namespace bw
