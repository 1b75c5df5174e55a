#include "core/secure/gzip_compression.h"

#include "core/translation/utf8_text.h"
#include "platform/crypto/gzip.h"
#include "platform/engine/log.h"

namespace bw {

std::optional<crypto::Bytes> GzipCompression::Zip(std::string_view str) {
    return crypto::gzipCompress(crypto::asBytes(str));
}

std::optional<std::string> GzipCompression::Unzip(crypto::ByteView bytes) {
    const auto data = crypto::gzipDecompress(bytes);
    if (!data) return std::nullopt;
    std::string text = crypto::toText(*data);
    if (!utf8::isValid(text)) {
        engine::Log::exception("[Gzip] Decompression failed: the data is not UTF-8 text");
        return std::nullopt;
    }
    return text;
}

}  // namespace bw
