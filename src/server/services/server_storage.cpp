/*
 * Stores records as text in one map and copies that map on flush, so current and flushed content
 * can be compared.
 */
#include "server/services/server_storage.h"

namespace bw {

std::optional<JSONObject> MemoryServerStorage::readRecord(const std::string& name) {
    const auto found = records_.find(name);
    if (found == records_.end()) return std::nullopt;
    // Parsed anew on each read, so a caller's edits to the result stay its own until writeRecord.
    return JSONObject::createFromString(found->second);
}

void MemoryServerStorage::writeRecord(const std::string& name, const JSONObject& record) {
    records_[name] = record.ToString();
}

bool MemoryServerStorage::readFlag(const std::string& key) {
    const auto found = flags_.find(key);
    // A key that was never written reads as false.
    return found != flags_.end() && found->second;
}

void MemoryServerStorage::writeFlag(const std::string& key, bool value) {
    flags_[key] = value;
}

void MemoryServerStorage::flush() {
    ++flushes_;
    // Replaces the whole snapshot; records written afterwards stay out of flushedRecord until the
    // next flush.
    flushedRecords_ = records_;
}

std::optional<std::string> MemoryServerStorage::flushedRecord(const std::string& name) const {
    const auto found = flushedRecords_.find(name);
    if (found == flushedRecords_.end()) return std::nullopt;
    return found->second;
}

}  // namespace bw
