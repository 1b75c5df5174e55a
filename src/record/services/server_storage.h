#pragma once

#include "core/json/json_object.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bw {

// What this subsystem needs of the stores: JSON records kept enciphered (the pending-action queue, the old
// local record) and boolean preferences, both reaching the disk on flush.
class IServerStorage {
public:
    virtual ~IServerStorage() = default;
    // The stored record, or no value when nothing (or something unreadable) is stored.
    virtual std::optional<JSONObject> readRecord(const std::string& name) = 0;
    // Writes the record's current text; it reaches the disk with the next flush.
    virtual void writeRecord(const std::string& name, const JSONObject& record) = 0;
    // The numbered members of a record set, each stored (enciphered) on its own: the text of every stored
    // member by number, as it was written (the reader parses it), none for one that cannot be deciphered.
    using MemberTexts = std::map<std::uint64_t, std::optional<std::string>>;
    virtual MemberTexts readMembers(const std::string& name) = 0;
    // Writes or erases one member; it reaches the disk with the next flush.
    virtual void writeMember(const std::string& name, std::uint64_t number, const JSONObject& record) = 0;
    virtual void eraseMember(const std::string& name, std::uint64_t number) = 0;
    virtual bool readFlag(const std::string& key) = 0;
    virtual void writeFlag(const std::string& key, bool value) = 0;
    virtual void flush() = 0;
};

// Keeps everything in memory; counts flushes, and "disk" is what the last flush saw.
class MemoryServerStorage : public IServerStorage {
public:
    std::optional<JSONObject> readRecord(const std::string& name) override;
    void writeRecord(const std::string& name, const JSONObject& record) override;
    MemberTexts readMembers(const std::string& name) override;
    void writeMember(const std::string& name, std::uint64_t number, const JSONObject& record) override;
    void eraseMember(const std::string& name, std::uint64_t number) override;
    bool readFlag(const std::string& key) override;
    void writeFlag(const std::string& key, bool value) override;
    void flush() override;

    // Stores the text as the member's, whatever it holds, as a damaged store would.
    void writeMemberText(const std::string& name, std::uint64_t number, std::string text);

    int flushCount() const { return flushes_; }
    // The record's text as of the last flush.
    std::optional<std::string> flushedRecord(const std::string& name) const;
    // A store holding the records and members as of the last flush: what a restart would find.
    MemoryServerStorage flushedCopy() const;

private:
    using Members = std::map<std::uint64_t, std::string>;

    std::map<std::string, std::string> records_;
    std::map<std::string, std::string> flushedRecords_;
    std::map<std::string, Members> members_;
    std::map<std::string, Members> flushedMembers_;
    // Members written or erased since the last flush.
    std::vector<std::pair<std::string, std::uint64_t>> unflushedMembers_;
    std::map<std::string, bool> flags_;
    int flushes_ = 0;
};

}  // namespace bw
