#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "platform/engine/vector3.h"
#include "town/map/data/map_data_enums.h"

namespace bw {

// One border line of the map camera.
struct SerCameraBorderInfo : JSONSupport {
    CameraBorder type = CameraBorder::Top;  // "t"
    engine::Vector3 position;               // "p", required
    int minDay = 0;                         // "m": the first story day on which it applies

    // A missing "p" throws MapDataError.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
