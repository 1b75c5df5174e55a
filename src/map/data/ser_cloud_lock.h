#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"

#include <string>

namespace bw {

// A cloud over a map area, drawn while its lock is locked.
struct SerCloudLock : IJsonSupport {
    std::string lockId;  // "lockId": the lock's id in the map's level-lock group
    int minLevel = 0;    // "minLevel": the player level from which the lock can be opened

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
