#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// A 128-bit identifier, its bytes in the order its text shows them.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // The all-zero GUID.
    static Guid empty() { return Guid{}; }
    // 32 hexadecimal digits of either case, plain or in groups of 8-4-4-4-12 joined by "-", optionally in
    // braces or parentheses; anything else gives no value.
    static std::optional<Guid> parse(std::string_view text);

    bool isEmpty() const { return *this == Guid{}; }
    // 36 characters: lower-case hexadecimal digits in groups of 8-4-4-4-12 joined by "-".
    std::string toString() const;

    friend auto operator<=>(const Guid&, const Guid&) = default;
};

}  // namespace bw
