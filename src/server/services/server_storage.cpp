#include "server/services/server_storage.h"

#include "platform/engine/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace bw {

std::optional<JSONObject> MemoryServerStorage::readRecord(const std::string& name) {
    const auto found = records_.find(name);
    if (found == records_.end()) return std::nullopt;
    return JSONObject::createFromString(found->second);
}

void MemoryServerStorage::writeRecord(const std::string& name, const JSONObject& record) {
    records_[name] = record.ToString();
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
}

std::optional<std::string> MemoryServerStorage::flushedRecord(const std::string& name) const {
    const auto found = flushedRecords_.find(name);
    if (found == flushedRecords_.end()) return std::nullopt;
    return found->second;
}

namespace {

constexpr std::string_view kRecords = "records";
constexpr std::string_view kFlags = "flags";

JSONObject section(JSONObject& content, std::string_view key) {
    if (auto existing = content.getObject(key)) return *existing;
    JSONObject created;
    content.set(key, created);
    return created;
}

bool writeWhole(const std::filesystem::path& target, const std::string& text) {
    const std::filesystem::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced && std::rename(temporary.c_str(), target.c_str()) == 0;
}

}  // namespace

FileServerStorage::FileServerStorage(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

void FileServerStorage::load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    content_ = JSONObject::createFromString(content);
    if (!content.empty() && content_.Keys().empty()) {
        engine::Log::error(fmt::format("[ServerStorage] {} does not hold a store; kept aside", file_.string()));
        std::error_code ignored;
        std::filesystem::rename(file_, file_.string() + ".damaged", ignored);
    }
}

std::optional<JSONObject> FileServerStorage::readRecord(const std::string& name) {
    const auto records = content_.getObject(kRecords);
    if (!records) return std::nullopt;
    const auto text = records->getString(name);
    if (!text) return std::nullopt;
    return JSONObject::createFromString(*text);
}

void FileServerStorage::writeRecord(const std::string& name, const JSONObject& record) {
    section(content_, kRecords).set(name, record.ToString());
    dirty_ = true;
}

bool FileServerStorage::readFlag(const std::string& key) {
    const auto flags = content_.getObject(kFlags);
    return flags && flags->getBool(key);
}

void FileServerStorage::writeFlag(const std::string& key, bool value) {
    section(content_, kFlags).set(key, value);
    dirty_ = true;
}

void FileServerStorage::flush() {
    if (!dirty_) return;
    if (!writeWhole(file_, content_.ToString())) {
        engine::Log::error(fmt::format("[ServerStorage] writing {} failed", file_.string()));
        return;
    }
    dirty_ = false;
}

}  // namespace bw
