/*
 * Makes, reads, prints and hashes 128-bit identifiers. New ones take 16 octets from the
 * process-wide source, or from fillRandom when that is empty, and then get their version and
 * variant bits. Parsing trims blanks, strips an enclosure and collects 32 digits into octets,
 * while printing goes the other way through hexText, so printed text parses back to an equal
 * value.
 */
#include "platform/crypto/guid.h"

#include "platform/crypto/digest.h"
#include "platform/crypto/secure_random.h"

#include <utility>

namespace bw::crypto {
namespace {

constexpr std::size_t kHexLength = 32;
constexpr std::size_t kHyphenatedLength = 36;

Guid::OctetSource& installedOctetSource() {
    static Guid::OctetSource source;  // current() slot: tests install scripted octets.
    return source;
}

bool isHyphenPosition(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

std::optional<std::uint8_t> hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Only a matching pair around 36 characters is removed. Mixed marks, or braces around 32 bare
// digits (34 characters), stay in place and fail the length check in parse.
std::string_view unwrapEnclosure(std::string_view text) {
    if (text.size() == kHyphenatedLength + 2 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        return text.substr(1, kHyphenatedLength);
    }
    return text;
}

}  // namespace

void Guid::setOctetSource(OctetSource source) {
    installedOctetSource() = std::move(source);
}

Guid Guid::newGuid() {
    Octets octets;
    if (const OctetSource& source = installedOctetSource()) {
        source(octets);
    } else {
        fillRandom(octets);
    }
    // These bits are set over a custom source's octets too, so scripted values come back changed:
    // 0xFF here becomes 0x4F, and 0xFF in octet 8 becomes 0xBF.
    octets[6] = (octets[6] & 0x0F) | 0x40;  // version 4
    octets[8] = (octets[8] & 0x3F) | 0x80;  // RFC 4122 variant
    return Guid(octets);
}

std::optional<Guid> Guid::parse(std::string_view text) {
    text = unwrapEnclosure(trimBlanks(text));
    const bool hyphenated = text.size() == kHyphenatedLength;
    if (!hyphenated && text.size() != kHexLength) return std::nullopt;

    Octets octets{};
    std::size_t digitCount = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (hyphenated && isHyphenPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const auto value = hexValue(text[i]);
        if (!value) return std::nullopt;
        // The high digit comes first: "a5" makes the octet 0x0A, then 0xA5. Either accepted length
        // leaves exactly 32 digits, so the index stays below 16.
        octets[digitCount / 2] = static_cast<std::uint8_t>(octets[digitCount / 2] << 4 | *value);
        ++digitCount;
    }
    return Guid(octets);
}

std::string Guid::toString() const {
    const std::string hex = hexText(octets_);
    std::string text;
    text.reserve(kHyphenatedLength);
    for (std::size_t i = 0; i < hex.size(); ++i) {
        // Counted in digits, not output characters, so these differ from the 8, 13, 18 and 23 of
        // isHyphenPosition.
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        text += hex[i];
    }
    return text;
}

}  // namespace bw::crypto

std::size_t std::hash<bw::crypto::Guid>::operator()(const bw::crypto::Guid& guid) const noexcept {
    std::size_t seed = 0;
    // Overflow wraps, as unsigned arithmetic does, and the multiplication makes the order of the
    // octets count.
    for (std::uint8_t octet : guid.octets()) seed = seed * 131 + octet;
    return seed;
}
