/*
 * Builds a body as nested JSON objects from the inside out, prints the outermost one and passes
 * that text to the body encoder with the request id and pass phrase.
 */
#pragma once

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "platform/crypto/guid.h"
#include "record/backend/body_codec.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bw {

// An enciphered update-me body with one add-coins action of a fresh id.
inline std::string updateMeBody(std::string_view requestId, std::string_view passPhrase) {
    JSONObject coins;
    coins.set("coins", 1);
    JSONObject parcel;
    parcel.set("actionType", "economics.coins.add-coins");
    parcel.set("apiVersion", "1.0");
    // The id is new on each call, so two calls with equal arguments still print different JSON.
    parcel.set("id", crypto::Guid::newGuid().toString());
    parcel.set("time", std::int64_t{1});
    parcel.set("data", coins);
    JSONArray actions;
    actions.Add(parcel);
    JSONObject data;
    data.set("pendingActions", actions);
    JSONObject body;
    body.set("data", data);
    return *backend_body::encodeRequest(body.ToString(), requestId, passPhrase);
}

}  // namespace bw
