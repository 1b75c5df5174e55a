/*
 * Converts the plug-in envelope to and from JSON text, leaving unset fields out when writing.
 */
#include "services/native/sdk_parcel.h"

#include "core/json/json_type.h"

namespace bw {

JSONObject SdkParcel::toJSON() const {
    JSONObject obj;
    if (methodName) obj.set("method", *methodName);
    if (arguments) obj.set("arguments", *arguments);
    if (data) obj.set("data", *data);
    return obj;
}

void SdkParcel::fromJSON(const JSONObject& obj) {
    const std::optional<JSONType> method = obj.get("method");
    // The key, its node and a text value must all be present, otherwise methodName is cleared.
    const std::optional<std::string_view> text =
        method && method->node() ? method->node()->asString() : std::optional<std::string_view>();
    methodName = text ? std::optional<std::string>(*text) : std::nullopt;
    const std::optional<JSONType> args = obj.get("arguments");
    // Like the other two fields, this one is assigned even when its key is missing, so reading
    // into a parcel already in use leaves no old values behind.
    arguments = args ? args->toObject() : std::nullopt;
    const std::optional<JSONType> routing = obj.get("data");
    data = routing ? routing->toObject() : std::nullopt;
}

std::string SdkParcel::packToString() const {
    return toJSON().ToString();
}

SdkParcel SdkParcel::readFromString(std::string_view str) {
    return JSONObject::read<SdkParcel>(JSONObject(std::optional<std::string_view>(str)));
}

}  // namespace bw
