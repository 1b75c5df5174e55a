/*
 * Reads and writes one camera border under the same three keys both ways.
 */
#include "town/map/data/ser_camera_border_info.h"

#include "town/map/data/map_data_error.h"
#include "town/map/data/ser_object.h"
#include "town/map/data/ser_vector.h"

namespace bw {

void SerCameraBorderInfo::fromJSON(const JSONObject& obj) {
    // The cast checks no range, so a number outside the four sides is kept and written back
    // unchanged.
    type = static_cast<CameraBorder>(obj.getInt("t"));
    position = requiredVector(obj, "p", "A camera border");
    minDay = obj.getInt("m");
}

JSONObject SerCameraBorderInfo::toJSON() const {
    JSONObject obj;
    obj.set("t", static_cast<std::int32_t>(type));
    obj.set("p", SerObject::vector3ToJson(position));
    obj.set("m", static_cast<std::int32_t>(minDay));
    return obj;
}

}  // namespace bw
