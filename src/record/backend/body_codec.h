#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bw::backend_body {

// The pass of a body: the request id followed directly by the pass phrase.
std::string getEncodeKey(std::string_view requestId, std::string_view passPhrase);

// JSON text -> UTF-8 -> gzip -> salted AES-256-CBC (the openssl enc format, a fresh salt) -> Base64.
std::optional<std::string> encodeRequest(std::string_view jsonText, std::string_view requestId,
                                         std::string_view passPhrase);

// The reverse; no value for text that is not Base64, too short, not whole blocks, or that fails to decipher or
// to gunzip within maxTextSize bytes.
std::optional<std::string> decodeRequest(std::string_view base64Text, std::string_view requestId,
                                         std::string_view passPhrase, std::size_t maxTextSize);

}  // namespace bw::backend_body
