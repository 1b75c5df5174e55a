/*
 * Reads a required vector from a JSON record and tests vectors for finite components, leaving the
 * x, y and z parsing to SerObject.
 */
#include "town/map/data/ser_vector.h"

#include "town/map/data/map_data_error.h"
#include "town/map/data/ser_object.h"

#include <cmath>
#include <string>

namespace bw {

engine::Vector3 requiredVector(const JSONObject& obj, std::string_view key, std::string_view record) {
    const std::optional<JSONObject> nested = obj.getObject(key);
    // This relies on throwMissingKey not returning, since nested is dereferenced right after.
    if (!nested) throwMissingKey(std::string(record), std::string(key));
    return SerObject::vector3FromJson(*nested);
}

bool isFinite(engine::Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace bw
