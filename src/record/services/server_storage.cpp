/*
 * Imitates a disk-backed store in memory: writes change the live maps at once, and flush carries
 * them into a second set of maps that plays the disk. Records are copied whole, while members are
 * followed through a list of touched name and number pairs, so a flush visits just those.
 * flushedCopy builds a new store from the second set.
 */
#include "record/services/server_storage.h"

namespace bw {

std::optional<JSONObject> MemoryServerStorage::readRecord(const std::string& name) {
    const auto found = records_.find(name);
    if (found == records_.end()) return std::nullopt;
    return JSONObject::createFromString(found->second);
}

void MemoryServerStorage::writeRecord(const std::string& name, const JSONObject& record) {
    records_[name] = record.ToString();
}

IServerStorage::MemberTexts MemoryServerStorage::readMembers(const std::string& name) {
    MemberTexts members;
    const auto found = members_.find(name);
    if (found == members_.end()) return members;
    for (const auto& [number, text] : found->second) members.emplace(number, text);
    return members;
}

void MemoryServerStorage::writeMember(const std::string& name, std::uint64_t number, const JSONObject& record) {
    writeMemberText(name, number, record.ToString());
}

void MemoryServerStorage::writeMemberText(const std::string& name, std::uint64_t number, std::string text) {
    members_[name][number] = std::move(text);
    // A pair may be listed more than once; flush looks up the member's present state, so repeats
    // give the same result.
    unflushedMembers_.emplace_back(name, number);
}

void MemoryServerStorage::eraseMember(const std::string& name, std::uint64_t number) {
    const auto found = members_.find(name);
    if (found != members_.end()) found->second.erase(number);
    // On this pair flush finds no live text and removes the flushed one; without the note an
    // erased member would come back in flushedCopy.
    unflushedMembers_.emplace_back(name, number);
}

bool MemoryServerStorage::readFlag(const std::string& key) {
    const auto found = flags_.find(key);
    return found != flags_.end() && found->second;
}

void MemoryServerStorage::writeFlag(const std::string& key, bool value) {
    flags_[key] = value;
}

void MemoryServerStorage::flush() {
    ++flushes_;
    flushedRecords_ = records_;
    // Writing member 7 and then erasing it before a flush leaves two entries, and both find it
    // absent and erase it.
    for (const auto& [name, number] : unflushedMembers_) {
        const Members& current = members_[name];
        const auto member = current.find(number);
        if (member == current.end()) {
            flushedMembers_[name].erase(number);
        } else {
            flushedMembers_[name][number] = member->second;
        }
    }
    unflushedMembers_.clear();
}

std::optional<std::string> MemoryServerStorage::flushedRecord(const std::string& name) const {
    const auto found = flushedRecords_.find(name);
    if (found == flushedRecords_.end()) return std::nullopt;
    return found->second;
}

MemoryServerStorage MemoryServerStorage::flushedCopy() const {
    MemoryServerStorage copy;
    copy.records_ = copy.flushedRecords_ = flushedRecords_;
    copy.members_ = copy.flushedMembers_ = flushedMembers_;
    // Flags have no flushed counterpart, so the live values carry over even if no flush followed
    // the last write.
    copy.flags_ = flags_;
    return copy;
}

}  // namespace bw
