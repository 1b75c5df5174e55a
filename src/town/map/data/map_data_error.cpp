/*
 * Formats and throws the missing-key error, for example: A group lacks the required key "p".
 */
#include "town/map/data/map_data_error.h"

#include <fmt/format.h>

namespace bw {

void throwMissingKey(const std::string& record, const std::string& key) {
    throw MapDataError(fmt::format("{} lacks the required key \"{}\"", record, key));
}

}  // namespace bw
