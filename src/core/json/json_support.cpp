/*
 * Gives records default halves: toJSON yields an empty object, fromJSON ignores its input.
 */
#include "core/json/json_support.h"

#include "core/json/json_object.h"

namespace bw {

JSONObject JSONSupport::toJSON() const {
    return JSONObject();
}

void JSONSupport::fromJSON(const JSONObject&) {}

}  // namespace bw
