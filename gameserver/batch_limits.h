#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace bw::gameserver {

// Why a request with this many parcels is refused, or none: at most kMaxParcelsPerRequest, so that one request
// stays a small amount of the server's work; the client sends a longer queue in several requests.
std::optional<std::string> batchSizeRefusal(std::size_t parcels);

}  // namespace bw::gameserver
