#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// The envelope of every exchange with a native plug-in: {"method", "arguments", "data"}, each key written only
// when its field is set, in that order. On a request "data" holds the parameter list (ParcelParameterList); on a
// reply, the reply's routing {"callback": n}.
class SdkParcel : public JSONSupport {
public:
    std::optional<std::string> methodName;
    std::optional<JSONObject> arguments;
    std::optional<JSONObject> data;

    JSONObject toJSON() const override;
    // A key that is absent or of another type leaves its field unset.
    void fromJSON(const JSONObject& obj) override;

    std::string packToString() const;
    // Always a parcel: text that is not a JSON object gives an empty one (the JSON layer logs why).
    static SdkParcel readFromString(std::string_view str);
};

}  // namespace bw
