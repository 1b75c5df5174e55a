#pragma once

#include <cstdint>
#include <string>

#include "core/json/json_support.h"

namespace bw {

// The type of a remote configuration line; numbers other than these read as an unknown type.
enum class RemoteConfigDataType : std::int32_t { Unknown = 0, Integer = 1, String = 2, Float = 3 };

// One typed value of a remote configuration section.
class RemoteConfigLine : public JSONSupport {
public:
    // Float lines carry their value in thousandths.
    static constexpr double INT_TO_FLOAT = 0.001;

    std::string key;
    RemoteConfigDataType dataType = RemoteConfigDataType::Unknown;
    std::int32_t intValue = 0;
    std::string stringValue;

    // Worked out in double precision, so that 1500 gives exactly 1.5.
    float floatValue() const { return static_cast<float>(intValue * INT_TO_FLOAT); }
    // "5 (int)", "1.5 (float)", "text (string)", or "??? (n)" with the type number.
    std::string displayText() const;

    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
