#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The game's gateway to the stored preferences. Every key is stored under the product prefix: after
// setPrefix("bellwick") the key x is stored as "bellwick.x". Booleans are stored as the integers 1 and 0, long
// numbers as decimal text. Main thread only.
class KeyValue {
public:
    // Sets the prefix to val plus "." and then calls init.
    static void setPrefix(std::string_view val);
    static const std::string& prefix();

    // Subscribes flush to the ticker's pause signal (and to its quit signal), once per ticker.
    static void init();
    static bool isInitDone();
    // Writes the preferences to disk.
    static void flush();

    static std::int32_t readInt(std::string_view key, std::int32_t defaultValue);
    static void writeInt(std::string_view key, std::int32_t value);
    // readInt(key, 0) is not 0.
    static bool readBool(std::string_view key);
    static void writeBool(std::string_view key, bool value);
    // The stored text as a decimal number; defaultValue when absent, empty or not a 64-bit number.
    static std::int64_t readLong(std::string_view key, std::int64_t defaultValue);
    static void writeLong(std::string_view key, std::int64_t value);
    static std::string readString(std::string_view key, std::string_view defaultValue);
    static void writeString(std::string_view key, std::string_view value);
    static void deleteKey(std::string_view key);
    // The stored keys that begin with the prefix, without the product prefix, in key order.
    static std::vector<std::string> keysWithPrefix(std::string_view prefix);

    // The name under which the key is stored.
    static std::string storedName(std::string_view key);
};

}  // namespace bw
