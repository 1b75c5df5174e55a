/*
 * Holds the non-template steps of resource reading: load or throw, parse, log a missing name,
 * check the callback. Both missing-resource paths share missingMessage, so the thrown and logged
 * texts match.
 */
#include "core/resources/json_resource.h"

#include "platform/engine/log.h"

#include <stdexcept>

namespace bw {
namespace {

std::string missingMessage(std::string_view name) {
    return "Can't load Resource " + std::string(name);
}

}  // namespace

engine::Routine JsonResource::parseJsonNewThread(std::string json, Result<JSONObject>& outResult) {
    // The exchange moves the text out of the coroutine frame, so it is freed once parseText
    // returns. Text that is not a JSON object still yields a value, an empty object.
    outResult.value = parseText(std::exchange(json, {}));
    co_return;
}

JSONObject JsonResource::parseText(std::string text) {
    return JSONObject(std::string_view(text));
}

std::string JsonResource::loadOrThrow(std::string_view name) {
    std::optional<std::string> text = engine::loadTextResource(name);
    if (!text) throw std::runtime_error(missingMessage(name));
    return std::move(*text);
}

void JsonResource::logMissing(std::string_view name) {
    engine::Log::exception(missingMessage(name));
}

void JsonResource::requirePercents(const CallbackPercents& percents) {
    if (!percents) throw std::invalid_argument("JsonResource: the progress callback must be given");
}

}  // namespace bw
