#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/resources/json_resource.h"
#include "platform/async/scheduler.h"
#include "platform/async/task.h"
#include "platform/engine/routine.h"

namespace bw {

// Records kept enciphered in the stored preferences under hashed names, so that the entries show neither
// their names nor their contents. A record's stored name is the Base64 SHA-1 of its name, the device key and
// the name suffix; its pass phrase is its name, the device key and the pass suffix. The suffixes are the
// settings "store.nameSuffix" and "store.passSuffix". A deleted record keeps its entry with the empty text.
//
// Reads never fail to the caller: nothing stored, a record that does not decipher (logged) or an empty text
// give the default. Writes log their failures and leave the older entry in place. Writes of one record land
// in the order they were asked for: a write waiting for the next frame is dropped when a later write of the
// same record came first. Main thread only.
class SecuredKeyValue {
public:
    using OverrideKey = std::optional<std::string>;

    // Long texts are handled in the frame after the one that asked for them.
    static constexpr std::size_t kWriteFrameSplit = 4048;
    static constexpr std::size_t kReadFrameSplit = 3072;

    // Takes the device key; a new key forgets the cached stored names (records under the old key stay, but
    // are no longer found).
    static void init(std::string_view key);
    static bool isInitialized();
    // The device key: a placeholder until init.
    static const std::string& storageKey();
    // Writes the preferences to disk.
    static void flush();

    // Computed once per record name (and override key) and cached.
    static std::string getStorageKey(std::string_view key, const OverrideKey& overrideKey = std::nullopt);
    static std::string getDataKey(std::string_view key, const OverrideKey& override_key = std::nullopt);

    // Stores the text unchanged.
    static void writeEncodedString(std::string_view key, std::string_view encodedValue,
                                   const OverrideKey& override_key = std::nullopt);
    // Enciphers the text with the record's pass phrase and stores it.
    static void writeSimpleString(std::string_view key, std::string_view value,
                                  const OverrideKey& override_key = std::nullopt);
    // The stored text, or the empty text.
    static std::string readSimpleStringEncoded(std::string_view key, const OverrideKey& override_key = std::nullopt);
    // The deciphered text; default_value when nothing is stored, it does not decipher or it is empty.
    static std::string readSimpleString(std::string_view key, std::string_view default_value,
                                        const OverrideKey& override_key = std::nullopt);

    // The record's compact JSON text, enciphered.
    template <JsonWritableRecord T>
    static void write(std::string_view key, const T& obj, const OverrideKey& override_key = std::nullopt) {
        if (const auto json = recordJson(key, obj)) writeSimpleString(key, json->ToString(), override_key);
    }
    // A null record stores the empty text unenciphered.
    template <JsonWritableRecord T>
    static void write(std::string_view key, const std::shared_ptr<T>& obj,
                      const OverrideKey& override_key = std::nullopt) {
        if (!obj) {
            writeEncodedString(key, "", override_key);
            return;
        }
        write(key, *obj, override_key);
    }
    template <JsonWritableRecord T>
    static void writeArray(std::string_view key, const std::vector<T>& list,
                           const OverrideKey& override_key = std::nullopt) {
        try {
            writeSimpleString(key, JSONArray::toArray(list).ToString(), override_key);
        } catch (const std::exception& failure) {
            logToJsonFailure(key, failure);
        }
    }

    // The stored record; default_value when there is none. Text that is not a JSON object reads as a record
    // filled from an empty object.
    template <JsonReadableRecord T>
    static T read(std::string_view key, T default_value, const OverrideKey& override_key = std::nullopt) {
        const std::string text = readSimpleString(key, "", override_key);
        if (text.empty()) return default_value;
        return JSONObject::read<T>(JSONObject(std::string_view(text)));
    }
    // The stored list; empty when there is none.
    template <JsonReadableRecord T>
    static std::vector<T> readArray(std::string_view key, const OverrideKey& override_key = std::nullopt) {
        const std::string text = readSimpleString(key, "", override_key);
        if (text.empty()) return {};
        return JSONArray::read<T>(JSONArray(std::string_view(text)));
    }

    // The record, read with the device key; no value when nothing is stored or it does not decipher. A record
    // whose stored text is longer than kReadFrameSplit is built in the next frame. A failure of the record's
    // fromJSON fails the task.
    template <JsonReadableRecord T>
    static async::Task<std::optional<T>> readAsync(std::string key) {
        StoredRecord stored = readRecord(key, std::nullopt);
        if (!stored.object) co_return std::nullopt;
        if (stored.storedSize > kReadFrameSplit) co_await async::nextFrame();
        co_return JSONObject::read<T>(*stored.object);
    }
    // Reads at once into result.value (filling the record already there, if any; unchanged when nothing is
    // stored) and returns a routine that waits one frame.
    template <JsonReadableRecord T>
    static engine::Routine readAsync(std::string_view key, JsonResource::Result<T>& result,
                                     const OverrideKey& overrideKey = std::nullopt) {
        if (const StoredRecord stored = readRecord(key, overrideKey); stored.object) {
            if (result.value) {
                result.value->fromJSON(*stored.object);
            } else {
                result.value = JSONObject::read<T>(*stored.object);
            }
        }
        return waitOneFrame();
    }
    // Reads at once (defaultValue when nothing is stored) and hands the result to the callback through the
    // main-thread queue; the one-frame routine runs on the ticker. No callback is std::invalid_argument.
    template <JsonReadableRecord T>
    static void readAsyncUiThread(std::string_view key, std::optional<T> defaultValue, const OverrideKey& overrideKey,
                                  std::function<void(const std::optional<T>&)> callback) {
        if (!callback) throw std::invalid_argument("Can't readAsync without callback");
        JsonResource::Result<T> result{std::move(defaultValue)};
        engine::Routine routine = readAsync(key, result, overrideKey);
        queueOnUiThread([callback = std::move(callback), value = std::move(result.value)] { callback(value); });
        startOnTicker(std::move(routine));
    }

    // Prints the object now and enciphers and stores it, in the next frame when its text is longer than
    // kWriteFrameSplit. No object stores the empty text at once. Failures are logged; the task completes.
    static async::Task<void> writeAsync(std::string key, std::optional<JSONObject> obj,
                                        OverrideKey override_key = std::nullopt);
    // writeAsync without waiting for it.
    static void writeAsyncJsonLater(std::string key, std::optional<JSONObject> obj,
                                    OverrideKey override_key = std::nullopt);
    // The record's toJSON through writeAsyncJsonLater; a failing toJSON is logged as an error. This is the
    // write the game uses for every record.
    template <JsonWritableRecord T>
    static void writeAsyncLater(std::string key, const T& record, OverrideKey override_key = std::nullopt) {
        std::optional<JSONObject> json = recordJson(key, record);
        if (json) writeAsyncJsonLater(std::move(key), std::move(json), std::move(override_key));
    }
    // A null record deletes.
    template <JsonWritableRecord T>
    static void writeAsyncLater(std::string key, const std::shared_ptr<T>& record,
                                OverrideKey override_key = std::nullopt) {
        if (!record) {
            writeAsyncJsonLater(std::move(key), std::nullopt, std::move(override_key));
            return;
        }
        writeAsyncLater(std::move(key), *record, std::move(override_key));
    }

    // Stores the empty text under the record's stored name.
    static void deleteKey(std::string_view key);

    // The numbered members of a record set, each enciphered and stored on its own under the set's stored name,
    // a dot and its number, so that one member is written or erased without touching the others.
    static void writeMember(std::string_view set, std::uint64_t number, std::string_view value);
    // Removes the member's entry.
    static void eraseMember(std::string_view set, std::uint64_t number);
    // Every stored member by number, with its deciphered text; none for one that does not decipher (logged).
    static std::map<std::uint64_t, std::optional<std::string>> readMembers(std::string_view set);

private:
    struct StoredRecord {
        // None when nothing is stored, it does not decipher or it is empty.
        std::optional<JSONObject> object;
        // Of the enciphered text.
        std::size_t storedSize = 0;
    };
    static StoredRecord readRecord(std::string_view key, const OverrideKey& overrideKey);
    static engine::Routine waitOneFrame();
    static void queueOnUiThread(std::function<void()> callback);
    static void startOnTicker(engine::Routine routine);
    // The record's toJSON, or none after logging its failure as an error.
    template <JsonWritableRecord T>
    static std::optional<JSONObject> recordJson(std::string_view key, const T& record) {
        try {
            return record.toJSON();
        } catch (const std::exception& failure) {
            logToJsonFailure(key, failure);
            return std::nullopt;
        }
    }
    static void logToJsonFailure(std::string_view key, const std::exception& failure);
    static void logWriteFailure(std::string_view key, const std::exception& failure);
};

}  // namespace bw
