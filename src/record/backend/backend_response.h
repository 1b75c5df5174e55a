#pragma once

#include "core/json/json_extensions.h"
#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "record/backend/request_result_status.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace bw {

// A record without fields: writes {} and reads nothing.
class EmptyData : public JSONSupport {};

class ResponseErrorData : public IJsonSupport {
public:
    std::string message;
    // The parcel a refused batch was refused for ("parcelId"); none when the refusal names none.
    std::optional<std::string> parcelId;
    // The failure caught locally (status Exception only); not on the wire.
    std::exception_ptr exception;

    // A "parcelId" that is not text reads as none.
    void fromJSON(const JSONObject& obj) override {
        message = obj.getString("message").value_or("");
        const std::optional<JSONType> parcel = obj.get("parcelId");
        const std::optional<std::string_view> text =
            parcel && parcel->node() ? parcel->node()->asString() : std::optional<std::string_view>();
        parcelId = text ? std::optional<std::string>(*text) : std::nullopt;
    }
    JSONObject toJSON() const override {
        JSONObject obj;
        obj.set("message", message);
        if (parcelId) obj.set("parcelId", *parcelId);
        return obj;
    }
};

// The envelope {"success", "backendTime", "error", "data"} with the local outcome of the call.
template <JsonReadableRecord T>
class BackendResponse : public IJsonSupportRead {
public:
    bool success = false;
    std::int64_t backendTime = 0;
    std::optional<ResponseErrorData> error;
    std::optional<T> data;
    RequestResultStatus requestStatus = RequestResultStatus::Unknown;

    // A missing "error" or "data" reads as a new empty record.
    void fromJSON(const JSONObject& obj) override {
        success = obj.getBool("success");
        backendTime = obj.getLong("backendTime");
        error = JsonExtensions::readKey<ResponseErrorData>(obj, "error");
        data = JsonExtensions::readKey<T>(obj, "data");
    }

    static BackendResponse failed(RequestResultStatus status, std::optional<std::string> errorMessage = std::nullopt) {
        BackendResponse response;
        response.requestStatus = status;
        if (errorMessage) {
            response.error.emplace();
            response.error->message = std::move(*errorMessage);
        }
        return response;
    }
};

template <JsonReadableRecord T>
class BackendPlayerResponse : public BackendResponse<T> {
public:
    BackendPlayerResponse() = default;
    BackendPlayerResponse(BackendResponse<T> response) : BackendResponse<T>(std::move(response)) {}
};

// {"data": the record's JSON}; {} without a record.
template <JsonWritableRecord T>
JSONObject backendRequestBody(const T* data) {
    JSONObject body;
    if (data) body.set("data", data->toJSON());
    return body;
}

}  // namespace bw
