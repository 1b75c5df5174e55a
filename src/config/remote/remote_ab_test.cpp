/*
 * Reads A/B tests and their variants from JSON and finds a variant by id, sharing the section
 * reader with the package's own sections.
 */
#include "config/remote/remote_ab_test.h"

#include "core/json/json_object.h"

namespace bw {

void RemoteAbTestVariant::fromJSON(const JSONObject& obj) {
    variantId = obj.getString("variantId").value_or("");
    entries = RemoteConfigEntry::readSections(obj.getArray("entries"));
}

// The pointer leads into `variants` and holds until that vector changes. The id "skip" finds
// nothing unless a variant carries it.
const RemoteAbTestVariant* RemoteAbTest::getVariant(std::string_view id) const {
    for (const RemoteAbTestVariant& variant : variants) {
        if (variant.variantId == id) return &variant;
    }
    return nullptr;
}

void RemoteAbTest::fromJSON(const JSONObject& obj) {
    audience = static_cast<AbTestAudience>(obj.getInt("audience"));
    testId = obj.getString("testId").value_or("");
    maxAudience = obj.getInt("maxAudience");
    variants = JSONArray::read<RemoteAbTestVariant>(obj.getArray("variants"));
}

}  // namespace bw
