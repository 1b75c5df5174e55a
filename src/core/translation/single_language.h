#pragma once

#include <string>
#include <vector>

#include "core/json/json_support.h"

namespace bw {

// One translation file: {"values": [header, text 1, text 2, ...]}. The key file holds the English wordings,
// each language file their translations at the same positions.
class SingleLanguage : public JSONSupport {
public:
    std::vector<std::string> values;

    // Missing or not an array: no values. An element that is not a text, number or boolean is logged and
    // kept as an empty text, so the positions after it still pair up.
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
