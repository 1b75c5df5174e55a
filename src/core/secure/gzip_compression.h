#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"

namespace bw {

// Gzip of UTF-8 text. Failures are logged as exceptions and give no value.
class GzipCompression {
public:
    // One gzip stream (RFC 1952) of the text's bytes.
    static std::optional<crypto::Bytes> Zip(std::string_view str);
    // The decompressed stream as text; input that is not gzip, is truncated or does not hold UTF-8 text
    // gives no value.
    static std::optional<std::string> Unzip(crypto::ByteView bytes);
};

}  // namespace bw
