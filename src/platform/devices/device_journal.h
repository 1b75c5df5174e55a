#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/node.h"

namespace bw::devices {

// What the game handed to the phone's services, one JSON object a line: each static call into a native plug-in,
// each reply a plug-in sent back, each request to the device (a URL, a store page, the share sheet, the move to the
// back). Lines are kept in memory and, when a folder is given, appended to "device_journal.jsonl" in it. Secrets
// never reach a line: the values of the keys kSecretKeys, and an ad request's "id", read "***". Any thread.
class DeviceJournal {
public:
    static constexpr std::string_view kFileName = "device_journal.jsonl";
    static constexpr std::string_view kMasked = "***";

    // From now on also appends to kFileName in the folder (made when missing); a folder that cannot be written is
    // logged and the journal stays in memory.
    void openFolder(const std::filesystem::path& folder);

    // Writes the object as one line, its secrets masked in place.
    void write(const json::NodePtr& line);
    // Masks the secrets of the object and of every object nested in it; `adRequest` masks "id" too.
    static void maskSecrets(const json::NodePtr& value, bool adRequest = false);

    // The crash-report metadata fields as they are now, as the crash reporter would send them: {"crashMetadata"}.
    void writeCrashMetadata();

    std::vector<std::string> lines() const;
    std::optional<std::filesystem::path> file() const;

private:
    mutable std::mutex lock_;
    std::vector<std::string> lines_;
    std::optional<std::filesystem::path> file_;
    std::ofstream out_;
};

}  // namespace bw::devices
