#pragma once

#include <map>
#include <string>

#include "core/json/json_support.h"

namespace bw {

// The stored A/B assignments: test id to variant id (or "skip"), as {"at": [[test id, variant id], ...]}.
class ActiveTestHolder : public JSONSupport {
public:
    static constexpr const char* kRecordName = "remote.ab-tests";

    std::map<std::string, std::string> activeTests;

    // A record without "at" holds no assignments.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
