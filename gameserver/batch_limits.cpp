/*
 * Compares the parcel count with the limit and words the refusal; a count equal to the limit still
 * passes.
 */
#include "gameserver/batch_limits.h"

#include "record/api/request_limits.h"

#include <fmt/format.h>

namespace bw::gameserver {

std::optional<std::string> batchSizeRefusal(std::size_t parcels) {
    if (parcels <= kMaxParcelsPerRequest) return std::nullopt;
    return fmt::format("a request carries at most {} parcels ({} sent): send the others in another request",
                       kMaxParcelsPerRequest, parcels);
}

}  // namespace bw::gameserver
