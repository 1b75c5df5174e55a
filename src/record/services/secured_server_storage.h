#pragma once

#include "record/services/server_storage.h"

namespace bw {

// The game's stores: records in the enciphered store (SecuredKeyValue, under the device key), flags in the
// prefixed preferences (KeyValue); a flush writes the preferences, and with them both, to disk.
class SecuredServerStorage : public IServerStorage {
public:
    // The one the game's holders and queue use.
    static SecuredServerStorage& game();

    std::optional<JSONObject> readRecord(const std::string& name) override;
    void writeRecord(const std::string& name, const JSONObject& record) override;
    MemberTexts readMembers(const std::string& name) override;
    void writeMember(const std::string& name, std::uint64_t number, const JSONObject& record) override;
    void eraseMember(const std::string& name, std::uint64_t number) override;
    bool readFlag(const std::string& key) override;
    void writeFlag(const std::string& key, bool value) override;
    void flush() override;
};

}  // namespace bw
