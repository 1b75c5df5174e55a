#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bw::crypto {

// A 128-bit id. The default value is the all-zero GUID.
class Guid {
public:
    using Octets = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    explicit constexpr Guid(const Octets& octets) : octets_(octets) {}

    // A random (version 4) GUID from the installed octet source; OpenSSL's generator when none is.
    static Guid newGuid();
    // Where new GUIDs draw their 16 octets, so that a seeded run repeats its identifiers; none restores
    // OpenSSL's generator.
    using OctetSource = std::function<void(Octets&)>;
    static void setOctetSource(OctetSource source);

    // Reads 32 hexadecimal digits of either case, bare or hyphenated 8-4-4-4-12, the hyphenated form
    // optionally in braces or parentheses, with surrounding blanks; anything else gives no value.
    static std::optional<Guid> parse(std::string_view text);

    // 36 characters: lower-case hexadecimal in groups of 8, 4, 4, 4 and 12 joined by "-".
    std::string toString() const;

    bool isEmpty() const { return *this == Guid(); }
    const Octets& octets() const { return octets_; }

    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    Octets octets_{};
};

}  // namespace bw::crypto

template <>
struct std::hash<bw::crypto::Guid> {
    std::size_t operator()(const bw::crypto::Guid& guid) const noexcept;
};
