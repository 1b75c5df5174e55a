/*
 * Puts the network's SDK behind a few functions that turn thrown exceptions, error texts and
 * malformed fields into plain values. Callers send with request, take the entries out of the
 * answer with dataOf and read single fields with textOf.
 */
#include "social/network/facebook_graph.h"

#include "platform/engine/log.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace bw::facebook_graph {

devices::SocialNetworkStandIn& sdk() {
    return devices::SocialNetworkStandIn::current();
}

// A failing SDK counts as logged out, so callers take their logged-out path instead of handling an
// exception.
bool isLoggedIn() {
    try {
        return sdk().isLoggedIn();
    } catch (const std::exception& failure) {
        engine::Log::error(fmt::format("[Facebook] log-in state: {}", failure.what()));
        return false;
    }
}

void request(devices::SocialGraphMethod method, const std::string& path,
             const std::map<std::string, std::string>& fields,
             std::function<void(const devices::SocialGraphAnswer&)> onAnswer) {
    try {
        // The callback is passed on without a move because the handler below still needs it when
        // this call throws.
        sdk().graphRequest(method, path, fields, onAnswer);
    } catch (const std::exception& failure) {
        engine::Log::error(fmt::format("[Facebook] graph {}: {}", path, failure.what()));
        // The exception's text becomes the answer's error, giving callers one failure path. This
        // answer arrives before request returns.
        if (onAnswer) onAnswer({failure.what(), ""});
    }
}

std::optional<JSONArray> dataOf(const devices::SocialGraphAnswer& answer) {
    if (!answer.error.empty()) {
        engine::Log::warning(fmt::format("[Facebook] graph answer: {}", answer.error));
        return std::nullopt;
    }
    return JSONObject(std::string_view(answer.rawResult)).getArray("data");
}

std::string textOf(const JSONObject& object, std::string_view key) {
    try {
        // A missing key takes the fallback here, while a value of the wrong type arrives as the
        // exception caught below.
        return object.getString(key).value_or("");
    } catch (const JsonConversionError&) {
        return "";
    }
}

}  // namespace bw::facebook_graph
