#pragma once

#include "core/json/json_support.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bw {

class PlayerProfile : public IJsonSupport {
public:
    std::optional<std::string> nickname;
    std::string photo;
    std::int32_t avatar = 1;
    std::string petName;

    // Sets all four fields: a profile object without "avatar" reads avatar 0.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
