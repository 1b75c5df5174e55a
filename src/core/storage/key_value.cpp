#include "core/storage/key_value.h"

#include "core/ticker/each_second.h"
#include "platform/engine/preferences.h"
#include "platform/engine/ref.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace bw {
namespace {

struct KeyValueState {
    std::string prefix;
    engine::Ref<EachSecond> subscribedTicker;
};

KeyValueState& state() {
    static KeyValueState instance;  // Instance storage (core/runtime/singleton.h).
    return instance;
}

engine::Preferences& preferences() {
    return engine::Preferences::current();
}

// Decimal digits with an optional minus sign, as writeLong stores them.
std::optional<std::int64_t> parseDecimalLong(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void KeyValue::setPrefix(std::string_view val) {
    state().prefix = fmt::format("{}.", val);
    init();
}

const std::string& KeyValue::prefix() {
    return state().prefix;
}

void KeyValue::init() {
    if (isInitDone()) return;
    EachSecond& ticker = EachSecond::Instance();
    ticker.signalOnPause.addListener(&KeyValue::flush);
    ticker.signalOnQuit.addListener(&KeyValue::flush);
    state().subscribedTicker = &ticker;
}

bool KeyValue::isInitDone() {
    return static_cast<bool>(state().subscribedTicker);
}

void KeyValue::flush() {
    preferences().flush();
}

std::string KeyValue::storedName(std::string_view key) {
    return state().prefix + std::string(key);
}

std::int32_t KeyValue::readInt(std::string_view key, std::int32_t defaultValue) {
    return preferences().getInt(storedName(key), defaultValue);
}

void KeyValue::writeInt(std::string_view key, std::int32_t value) {
    preferences().setInt(storedName(key), value);
}

bool KeyValue::readBool(std::string_view key) {
    return readInt(key, 0) != 0;
}

void KeyValue::writeBool(std::string_view key, bool value) {
    writeInt(key, value ? 1 : 0);
}

std::int64_t KeyValue::readLong(std::string_view key, std::int64_t defaultValue) {
    return parseDecimalLong(readString(key, "")).value_or(defaultValue);
}

void KeyValue::writeLong(std::string_view key, std::int64_t value) {
    writeString(key, fmt::to_string(value));
}

std::string KeyValue::readString(std::string_view key, std::string_view defaultValue) {
    return preferences().getString(storedName(key), defaultValue);
}

void KeyValue::writeString(std::string_view key, std::string_view value) {
    preferences().setString(storedName(key), value);
}

void KeyValue::deleteKey(std::string_view key) {
    preferences().deleteKey(storedName(key));
}

std::vector<std::string> KeyValue::keysWithPrefix(std::string_view prefix) {
    std::vector<std::string> keys = preferences().keysWithPrefix(storedName(prefix));
    for (std::string& key : keys) key.erase(0, state().prefix.size());
    return keys;
}

}  // namespace bw
