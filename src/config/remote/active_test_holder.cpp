/*
 * Turns the map of assignments into the stored record and back; reading replaces the whole map,
 * and both directions must use "at".
 */
#include "config/remote/active_test_holder.h"

#include "core/json/json_object.h"

namespace bw {

void ActiveTestHolder::fromJSON(const JSONObject& obj) {
    activeTests = JSONArray::readDictionaryFromStrings(obj.getArray("at"));
}

JSONObject ActiveTestHolder::toJSON() const {
    JSONObject obj;
    obj.set("at", JSONArray::toArrayDictionary(activeTests));
    return obj;
}

}  // namespace bw
