#include "core/secure/secured_key_value.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <unordered_map>

#include "core/secure/crypto.h"
#include "core/storage/key_value.h"
#include "core/ticker/each_second.h"
#include "core/ticker/ui_thread.h"
#include "platform/async/operation_canceled.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"

namespace bw {
namespace {

constexpr std::string_view kNameSuffixSetting = "store.nameSuffix";
constexpr std::string_view kPassSuffixSetting = "store.passSuffix";
// The device key before init.
constexpr std::string_view kPlaceholderStorageKey = "-";

struct StoreState {
    std::string storageKey{kPlaceholderStorageKey};
    bool isInitialized = false;
    std::optional<std::string> nameSuffix;
    std::optional<std::string> passSuffix;
    std::unordered_map<std::string, std::string> keyCache;
    // Stored name to the ticket of its newest write that waits for a frame.
    std::unordered_map<std::string, std::uint64_t> deferredWrites;
    std::uint64_t nextTicket = 1;
};

StoreState& state() {
    static StoreState instance;  // Instance storage (core/runtime/singleton.h).
    return instance;
}

// None after logging a missing setting; a missing setting is not remembered, so that settings loaded later are
// still taken.
std::optional<std::string_view> suffix(std::optional<std::string>& cached, std::string_view setting) {
    if (!cached) cached = engine::Settings::get(std::string(setting));
    if (cached) return *cached;
    engine::Log::error(fmt::format(
        "[SecuredKeyValue] Missing setting \"{}\"; records stored now will not be found once it is set", setting));
    return std::nullopt;
}

std::string keyOf(const SecuredKeyValue::OverrideKey& overrideKey) {
    return overrideKey.value_or(state().storageKey);
}

// Every write ends here; it supersedes the writes of the same entry that still wait for a frame.
void storeEntry(const std::string& storedName, std::string_view text) {
    state().deferredWrites.erase(storedName);
    KeyValue::writeString(storedName, text);
}

std::uint64_t beginDeferredWrite(const std::string& storedName) {
    const std::uint64_t ticket = state().nextTicket++;
    state().deferredWrites[storedName] = ticket;
    return ticket;
}

bool isNewestWrite(const std::string& storedName, std::uint64_t ticket) {
    const auto found = state().deferredWrites.find(storedName);
    return found != state().deferredWrites.end() && found->second == ticket;
}

// The deciphered text, or none after logging that the record does not decipher.
std::optional<std::string> decipher(std::string_view key, std::string_view storedText, const std::string& passPhrase) {
    std::optional<std::string> text = Crypto::decode(storedText, passPhrase);
    if (!text) {
        engine::Log::error(
            fmt::format("[SecuredKeyValue] The stored record \"{}\" does not decipher; it reads as absent", key));
    }
    return text;
}

}  // namespace

void SecuredKeyValue::init(std::string_view key) {
    StoreState& current = state();
    current.isInitialized = true;
    if (key == current.storageKey) return;
    current.storageKey = std::string(key);
    current.keyCache.clear();
}

bool SecuredKeyValue::isInitialized() {
    return state().isInitialized;
}

const std::string& SecuredKeyValue::storageKey() {
    return state().storageKey;
}

void SecuredKeyValue::flush() {
    KeyValue::flush();
}

std::string SecuredKeyValue::getStorageKey(std::string_view key, const OverrideKey& overrideKey) {
    StoreState& current = state();
    std::string cacheKey(key);
    if (overrideKey) cacheKey += "|" + *overrideKey;
    const auto cached = current.keyCache.find(cacheKey);
    if (cached != current.keyCache.end()) return cached->second;
    const std::optional<std::string_view> nameSuffix = suffix(current.nameSuffix, kNameSuffixSetting);
    std::string storedName =
        Crypto::hash64(std::string(key) + keyOf(overrideKey) + std::string(nameSuffix.value_or("")));
    if (nameSuffix) current.keyCache.emplace(std::move(cacheKey), storedName);
    return storedName;
}

std::string SecuredKeyValue::getDataKey(std::string_view key, const OverrideKey& override_key) {
    return std::string(key) + keyOf(override_key) +
           std::string(suffix(state().passSuffix, kPassSuffixSetting).value_or(""));
}

void SecuredKeyValue::writeEncodedString(std::string_view key, std::string_view encodedValue,
                                         const OverrideKey& override_key) {
    storeEntry(getStorageKey(key, override_key), encodedValue);
}

void SecuredKeyValue::writeSimpleString(std::string_view key, std::string_view value, const OverrideKey& override_key) {
    try {
        storeEntry(getStorageKey(key, override_key), Crypto::encode(value, getDataKey(key, override_key)));
    } catch (const std::exception& failure) {
        logWriteFailure(key, failure);
    }
}

std::string SecuredKeyValue::readSimpleStringEncoded(std::string_view key, const OverrideKey& override_key) {
    return KeyValue::readString(getStorageKey(key, override_key), "");
}

std::string SecuredKeyValue::readSimpleString(std::string_view key, std::string_view default_value,
                                              const OverrideKey& override_key) {
    const std::string stored = readSimpleStringEncoded(key, override_key);
    if (stored.empty()) return std::string(default_value);
    std::optional<std::string> text = decipher(key, stored, getDataKey(key, override_key));
    if (!text || text->empty()) return std::string(default_value);
    return std::move(*text);
}

SecuredKeyValue::StoredRecord SecuredKeyValue::readRecord(std::string_view key, const OverrideKey& overrideKey) {
    const std::string stored = readSimpleStringEncoded(key, overrideKey);
    if (stored.empty()) return {};
    const std::optional<std::string> text = decipher(key, stored, getDataKey(key, overrideKey));
    if (!text || text->empty()) return {};
    return {JSONObject(std::string_view(*text)), stored.size()};
}

async::Task<void> SecuredKeyValue::writeAsync(std::string key, std::optional<JSONObject> obj,
                                              OverrideKey override_key) {
    if (!obj) {
        writeEncodedString(key, "", override_key);
        co_return;
    }
    try {
        const std::string passPhrase = getDataKey(key, override_key);
        const std::string storedName = getStorageKey(key, override_key);
        const std::string json = obj->ToString();
        if (json.size() > kWriteFrameSplit) {
            const std::uint64_t ticket = beginDeferredWrite(storedName);
            try {
                co_await async::nextFrame();
            } catch (const async::OperationCanceled&) {
                // The frame loop stops: store now rather than lose the record.
            }
            if (!isNewestWrite(storedName, ticket)) co_return;
        }
        storeEntry(storedName, Crypto::encode(json, passPhrase));
    } catch (const std::exception& failure) {
        logWriteFailure(key, failure);
    }
}

void SecuredKeyValue::writeAsyncJsonLater(std::string key, std::optional<JSONObject> obj, OverrideKey override_key) {
    writeAsync(std::move(key), std::move(obj), std::move(override_key)).forget();
}

void SecuredKeyValue::deleteKey(std::string_view key) {
    writeEncodedString(key, "");
}

namespace {

std::string memberPrefix(std::string_view set) {
    return SecuredKeyValue::getStorageKey(set) + ".";
}

}  // namespace

void SecuredKeyValue::writeMember(std::string_view set, std::uint64_t number, std::string_view value) {
    try {
        storeEntry(memberPrefix(set) + std::to_string(number), Crypto::encode(value, getDataKey(set)));
    } catch (const std::exception& failure) {
        logWriteFailure(set, failure);
    }
}

void SecuredKeyValue::eraseMember(std::string_view set, std::uint64_t number) {
    const std::string storedName = memberPrefix(set) + std::to_string(number);
    state().deferredWrites.erase(storedName);
    KeyValue::deleteKey(storedName);
}

std::map<std::uint64_t, std::optional<std::string>> SecuredKeyValue::readMembers(std::string_view set) {
    std::map<std::uint64_t, std::optional<std::string>> members;
    const std::string prefix = memberPrefix(set);
    const std::string passPhrase = getDataKey(set);
    for (const std::string& storedName : KeyValue::keysWithPrefix(prefix)) {
        const std::string_view digits = std::string_view(storedName).substr(prefix.size());
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc() || end != digits.data() + digits.size()) continue;
        const std::string stored = KeyValue::readString(storedName, "");
        members.emplace(number, decipher(fmt::format("{} #{}", set, number), stored, passPhrase));
    }
    return members;
}

engine::Routine SecuredKeyValue::waitOneFrame() {
    co_await engine::WaitFrame{};
}

void SecuredKeyValue::queueOnUiThread(std::function<void()> callback) {
    UIThread::switchToUiThread(std::move(callback));
}

void SecuredKeyValue::startOnTicker(engine::Routine routine) {
    EachSecond::startRoutine(std::move(routine));
}

void SecuredKeyValue::logToJsonFailure(std::string_view key, const std::exception& failure) {
    engine::Log::error(
        fmt::format("[SecuredKeyValue] The record \"{}\" is not written: its JSON failed: {}", key, failure.what()));
}

void SecuredKeyValue::logWriteFailure(std::string_view key, const std::exception& failure) {
    engine::Log::exception(fmt::format("[SecuredKeyValue] Writing the record \"{}\" failed: {}", key, failure.what()));
}

}  // namespace bw
