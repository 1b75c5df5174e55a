/*
 * Masks each JSON object, prints it to one line of text and stores that in memory and, once a
 * folder is open, in a file. One mutex guards the lines, the stream and the path. Masking and
 * printing run outside it, and both stores are filled under the same lock, so they take lines in
 * the same order.
 */
#include "platform/devices/device_journal.h"

#include <array>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/json/printer.h"

namespace bw::devices {

namespace {

constexpr std::array<std::string_view, 6> kSecretKeys = {"appId", "appSecret", "appToken", "apiKey", "appKey", "token"};

// Keys must match exactly, case included. Without the ad flag an "id" stays readable.
bool isSecret(std::string_view key, bool adRequest) {
    if (adRequest && key == "id") return true;
    for (std::string_view secret : kSecretKeys)
        if (key == secret) return true;
    return false;
}

}  // namespace

void DeviceJournal::openFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The error code overload reports a failure without throwing; a folder that could not be made
    // shows up as the failed open below.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / kFileName;
    const std::lock_guard guard(lock_);
    out_.close();
    // Closing a stream that was not open sets its fail state, so the state is reset before the new
    // file is tried.
    out_.clear();
    out_.open(path, std::ios::app);
    if (!out_) {
        engine::Log::error("[DeviceJournal] Cannot write " + path.string() + "; the journal stays in memory");
        // Any earlier file is closed by now, so file() must stop naming it.
        file_.reset();
        return;
    }
    file_ = path;
}

void DeviceJournal::writeCrashMetadata() {
    json::NodePtr fields = json::Node::makeObject();
    for (const auto& [key, value] : engine::Log::crashMetadataFields())
        fields->asObject()->set(key, json::Node::makeString(value));
    json::NodePtr line = json::Node::makeObject();
    line->asObject()->set("crashMetadata", fields);
    write(line);
}

void DeviceJournal::maskSecrets(const json::NodePtr& value, bool adRequest) {
    if (!value) return;
    if (json::Array* array = value->asArray()) {
        for (const json::NodePtr& element : *array) maskSecrets(element, adRequest);
        return;
    }
    json::Object* object = value->asObject();
    if (!object) return;
    for (const json::Object::Member& member : object->members()) {
        // A secret's whole value is replaced, whatever its type: {"token": {"a": 1}} becomes
        // {"token": "***"} without a look inside.
        if (member.value && isSecret(member.key, adRequest)) {
            object->set(std::string_view(member.key), json::Node::makeString(kMasked));
        } else {
            maskSecrets(member.value, adRequest);
        }
    }
}

void DeviceJournal::write(const json::NodePtr& line) {
    // This changes the caller's own tree. The ad flag is off here, so the "id" of an ad request
    // has to be masked with maskSecrets before the line is passed in.
    maskSecrets(line);
    std::string text = json::print(line);
    const std::lock_guard guard(lock_);
    if (out_) {
        out_ << text << '\n';
        // Flushed line by line, so that a crash of the game does not lose lines still in the
        // stream's buffer.
        out_.flush();
    }
    lines_.push_back(std::move(text));
}

std::vector<std::string> DeviceJournal::lines() const {
    // The copy is made under the lock, so callers can walk it while other threads write.
    const std::lock_guard guard(lock_);
    return lines_;
}

std::optional<std::filesystem::path> DeviceJournal::file() const {
    const std::lock_guard guard(lock_);
    return file_;
}

}  // namespace bw::devices
