#pragma once

#include "core/json/json_object.h"

#include <map>
#include <optional>
#include <string>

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
    virtual bool readFlag(const std::string& key) = 0;
    virtual void writeFlag(const std::string& key, bool value) = 0;
    virtual void flush() = 0;
};

// Keeps everything in memory; counts flushes, and "disk" is what the last flush saw.
class MemoryServerStorage : public IServerStorage {
public:
    std::optional<JSONObject> readRecord(const std::string& name) override;
    void writeRecord(const std::string& name, const JSONObject& record) override;
    bool readFlag(const std::string& key) override;
    void writeFlag(const std::string& key, bool value) override;
    void flush() override;

    int flushCount() const { return flushes_; }
    // The record's text as of the last flush.
    std::optional<std::string> flushedRecord(const std::string& name) const;

private:
    std::map<std::string, std::string> records_;
    std::map<std::string, std::string> flushedRecords_;
    std::map<std::string, bool> flags_;
    int flushes_ = 0;
};

}  // namespace bw
