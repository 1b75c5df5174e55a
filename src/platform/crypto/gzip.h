#pragma once

#include "platform/crypto/bytes.h"

#include <cstddef>
#include <optional>

namespace bw::crypto {

// Decompressed output beyond this size is refused unless the caller names another limit.
inline constexpr std::size_t kDefaultGunzipLimit = 64 * 1024 * 1024;

// One gzip stream (RFC 1952) at zlib's default level.
std::optional<Bytes> gzipCompress(ByteView data);

// Decompresses a gzip stream, or several concatenated as the gzip tool writes them. Input that is not gzip,
// is damaged, truncated or followed by other bytes, or whose output would exceed maxOutputSize, is logged as
// an exception and gives no value.
std::optional<Bytes> gzipDecompress(ByteView gzipData, std::size_t maxOutputSize = kDefaultGunzipLimit);

}  // namespace bw::crypto
