/*
 * Splits prefixed social ids and derives the name forms used for display and search.
 */
#include "record/player/social_friend.h"

#include "core/translation/transliterate.h"

#include <algorithm>
#include <cctype>

namespace bw {

namespace {

// The position of the first ":" when it separates a prefix and an id.
std::optional<std::size_t> separator(std::string_view prefixedId) {
    // Only the first colon separates: "fb:12:3" gives prefix "fb" and id "12:3". For "fb:" the
    // prefix is "fb" and the id is empty, while ":12" gives neither.
    const std::size_t colon = prefixedId.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    return colon;
}

}  // namespace

std::string SocialFriend::getSocialPrefix(std::string_view prefixedId) {
    const auto colon = separator(prefixedId);
    return colon ? std::string(prefixedId.substr(0, *colon)) : std::string();
}

std::string SocialFriend::getSocialId(std::string_view prefixedId) {
    const auto colon = separator(prefixedId);
    return colon ? std::string(prefixedId.substr(*colon + 1)) : std::string();
}

std::string SocialFriend::transliterate(std::string_view text) {
    std::string result = Transliterate::transliterate(text);
    // Lower-cases byte by byte, after transliteration. The lambda takes unsigned char because
    // std::tolower is undefined for negative values, which a plain char above 127 can have.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string SocialFriend::firstNameFromName() const {
    const std::size_t blank = name.find(' ');
    // "Ann Lee" gives "Ann"; a leading blank would give an empty first name, so the whole name is
    // answered.
    if (blank == std::string::npos || blank == 0) return name;
    return name.substr(0, blank);
}

const std::string& SocialFriend::transliterateName() const {
    // Computed once and kept, so name must be final before the first call. The returned reference
    // lives as long as this object.
    if (!transliteratedName_) transliteratedName_ = transliterate(name);
    return *transliteratedName_;
}

}  // namespace bw
