/*
 * Fills the list of texts from the "values" array of a JSON object, keeping each text at its array
 * position.
 */
#include "core/translation/single_language.h"

#include <fmt/format.h>

#include "core/json/json_conversion.h"
#include "core/json/json_object.h"
#include "platform/engine/log.h"

namespace bw {

void SingleLanguage::fromJSON(const JSONObject& obj) {
    // Cleared before the array is looked for, so a reused record keeps no texts from an earlier
    // file.
    values.clear();
    const auto array = obj.getArray("values");
    if (!array) return;
    values.reserve(static_cast<std::size_t>(array->Count()));
    for (int i = 0; i < array->Count(); ++i) {
        try {
            values.push_back(array->getString(i));
        } catch (const JsonConversionError&) {
            engine::Log::error(fmt::format("[SingleLanguage] Value {} is not a text; it has no entry", i));
            values.emplace_back();
        }
    }
}

}  // namespace bw
