#pragma once

#include "session/social/social.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// The data field of this game's object requests: "PL:" and the enciphered JSON {"type": "ask" or "send",
// "object": object id}, with the application key as pass phrase. It only hides the content: the reader
// trusts nothing it finds there.
class FacebookRequestPayload {
public:
    static constexpr std::string_view kPrefix = "PL:";
    // A longer data field is skipped unread.
    static constexpr std::size_t kMaxPayloadBytes = 4096;

    struct Content {
        SocialRequests::RequestMode mode = SocialRequests::RequestMode::Ask;
        std::string objectId;
    };

    // Base64 of the SHA-1 digest of the network's application id and the game's request suffix, both from the
    // settings ("social.facebookAppId", "social.requestKeySuffix"); none, logged, when either is missing.
    static std::optional<std::string> applicationKey();
    static std::string applicationKey(std::string_view appId, std::string_view suffix);

    static std::string write(const Content& content, std::string_view key);
    // None for a field that is not one of these payloads, does not decipher with the key, or lacks "type" or
    // "object"; "type" must be "ask" or "send".
    static std::optional<Content> read(std::string_view payload, std::string_view key);
};

}  // namespace bw
