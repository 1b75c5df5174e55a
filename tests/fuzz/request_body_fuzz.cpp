// The request body as the client and the server decode it. The first byte picks the layer the rest reaches:
// 0 the Base64 text itself, 1 bytes enciphered under the right pass (so gunzip sees them), 2 a text enciphered
// and gzipped properly, which must come back unchanged. Whatever decodes is parsed as a request is.
#include "core/json/json_object.h"
#include "platform/crypto/salted_cipher.h"
#include "platform/engine/log.h"
#include "record/backend/body_codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kRequestId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr std::string_view kPassPhrase = "fuzz pass phrase";
constexpr std::size_t kMaxText = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bw::engine::Log::setStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bw;
    if (size == 0) return 0;
    const std::uint8_t layer = data[0] % 3;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string body;
    if (layer == 0) {
        body = std::string(rest);
    } else if (layer == 1) {
        body = crypto::saltedEncipher(crypto::ByteView(data + 1, size - 1),
                                      backend_body::getEncodeKey(kRequestId, kPassPhrase));
    } else {
        const auto encoded = backend_body::encodeRequest(rest, kRequestId, kPassPhrase);
        if (!encoded) std::abort();
        body = *encoded;
    }
    const std::optional<std::string> text = backend_body::decodeRequest(body, kRequestId, kPassPhrase, kMaxText);
    if (layer == 2 && rest.size() <= kMaxText && text != std::optional<std::string>(std::string(rest))) {
        std::fprintf(stderr, "an encoded body does not decode to its text\n");
        std::abort();
    }
    if (text) {
        const JSONObject request = JSONObject::createFromString(*text);
        (void)request.getObject("data");
    }
    return 0;
}
