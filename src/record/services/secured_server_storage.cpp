/*
 * Routes the storage interface to two stores: records and numbered members go as JSON text to
 * SecuredKeyValue, flags to KeyValue. The object holds no state of its own, so each call goes
 * straight to the stores.
 */
#include "record/services/secured_server_storage.h"

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"

namespace bw {

SecuredServerStorage& SecuredServerStorage::game() {
    static SecuredServerStorage storage;  // Stateless: an adapter over the stores.
    return storage;
}

std::optional<JSONObject> SecuredServerStorage::readRecord(const std::string& name) {
    const std::string text = SecuredKeyValue::readSimpleString(name, "");
    // An empty text counts as no record and is answered as none without being parsed.
    if (text.empty()) return std::nullopt;
    return JSONObject::createFromString(text);
}

void SecuredServerStorage::writeRecord(const std::string& name, const JSONObject& record) {
    SecuredKeyValue::writeSimpleString(name, record.ToString());
}

// Answers the members as texts, not parsed, so the caller can deal with one bad member without
// losing the others.
IServerStorage::MemberTexts SecuredServerStorage::readMembers(const std::string& name) {
    return SecuredKeyValue::readMembers(name);
}

void SecuredServerStorage::writeMember(const std::string& name, std::uint64_t number, const JSONObject& record) {
    SecuredKeyValue::writeMember(name, number, record.ToString());
}

void SecuredServerStorage::eraseMember(const std::string& name, std::uint64_t number) {
    SecuredKeyValue::eraseMember(name, number);
}

bool SecuredServerStorage::readFlag(const std::string& key) {
    return KeyValue::readBool(key);
}

void SecuredServerStorage::writeFlag(const std::string& key, bool value) {
    KeyValue::writeBool(key, value);
}

// The write and erase methods here do not flush; a caller that needs its changes on disk calls
// this after the last of them.
void SecuredServerStorage::flush() {
    KeyValue::flush();
}

}  // namespace bw
