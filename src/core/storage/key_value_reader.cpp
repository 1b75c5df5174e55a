#include "core/storage/key_value_reader.h"

#include "core/storage/key_value.h"
#include "platform/engine/preferences.h"

namespace bw {

bool KeyValueReaderBool::read(const std::string& key) {
    return KeyValue::readBool(key);
}

void KeyValueReaderBool::write(const std::string& key, const bool& value) {
    KeyValue::writeBool(key, value);
}

std::int32_t KeyValueReaderInt::read(const std::string& key) {
    return KeyValue::readInt(key, 0);
}

void KeyValueReaderInt::write(const std::string& key, const std::int32_t& value) {
    KeyValue::writeInt(key, value);
}

std::int64_t KeyValueReaderLong::read(const std::string& key) {
    return KeyValue::readLong(key, 0);
}

void KeyValueReaderLong::write(const std::string& key, const std::int64_t& value) {
    KeyValue::writeLong(key, value);
}

std::string KeyValueReaderString::read(const std::string& key) {
    return KeyValue::readString(key, "");
}

void KeyValueReaderString::write(const std::string& key, const std::string& value) {
    KeyValue::writeString(key, value);
}

bool GameTestReaderBool::read(const std::string& key) {
#ifdef BW_DEV_BUILD
    return engine::Preferences::current().getInt(key, 0) > 0;
#else
    static_cast<void>(key);
    return false;
#endif
}

void GameTestReaderBool::write(const std::string& key, const bool& value) {
    engine::Preferences::current().setInt(key, value ? 1 : 0);
}

}  // namespace bw
