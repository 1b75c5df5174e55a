#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// One person on the social network, as its friends source reads them.
struct SocialFriend {
    std::string id;
    std::string name;
    std::string firstName;
    std::string photo;

    // The id prefix of the installed network ("fb"); set when the network is installed.
    static const std::string& socialIdPrefix() { return socialIdPrefix_; }
    static void setSocialIdPrefix(std::string prefix) { socialIdPrefix_ = std::move(prefix); }

    // Of a prefixed id "prefix:user id": the text before the first ":" and the text after it; both empty when
    // there is no ":" or it is the first character.
    static std::string getSocialPrefix(std::string_view prefixedId);
    static std::string getSocialId(std::string_view prefixedId);
    static bool hasRightSocialPrefix(std::string_view prefixedId) {
        return getSocialPrefix(prefixedId) == socialIdPrefix_;
    }
    // Transliterated and lower case, for searching by name.
    static std::string transliterate(std::string_view text);

    std::string externalId() const { return socialIdPrefix_ + ":" + id; }
    // The name up to its first blank; the whole name when it has none or begins with one.
    std::string firstNameFromName() const;
    // transliterate(name), worked out on first use.
    const std::string& transliterateName() const;

private:
    // Instance storage: the installed network's prefix.
    static inline std::string socialIdPrefix_;
    mutable std::optional<std::string> transliteratedName_;
};

using SocialFriendPtr = std::shared_ptr<const SocialFriend>;

}  // namespace bw
