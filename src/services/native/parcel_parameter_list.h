#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json/json_object.h"

namespace bw {

// The parameters of an analytics plug-in request as the parcel's "data" carries them: {"list": [{"key", "type",
// "value"}, ...]}, type 1 a signed 32-bit whole number, type 2 a text (null when missing). A boolean travels as
// 1 or 0. Pairs keep the place where their key was first set; setting a key again replaces its value there.
class ParcelParameterList {
public:
    static constexpr std::int32_t kIntegerType = 1;
    static constexpr std::int32_t kStringType = 2;

    void setInt(std::string_view key, std::int32_t value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, std::optional<std::string> value);

    JSONObject toJSON() const;

private:
    using Value = std::variant<std::int32_t, std::optional<std::string>>;
    struct Pair {
        std::string key;
        Value value;
    };

    void set(std::string_view key, Value value);

    std::vector<Pair> pairs_;
};

}  // namespace bw
