#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "services/native/java/java_method_storage.h"

namespace bw {

// The breadcrumb of the native hang watchdog: before a step that may block the main thread the game names it, so
// that a report of the application not responding says what the game was doing. The last breadcrumb is also the
// crash report's "AnrCheck" field. Never raises: a failure of the plug-in is logged. Main thread only.
class AnrCheck {
public:
    static constexpr std::size_t MAX_LENGTH = 11;
    static constexpr std::string_view kCrashMetadataKey = "AnrCheck";

    explicit AnrCheck(UJavaMethodStorage& methods) : methods_(methods) {}

    // Ignores an empty text and the current one; the plug-in gets the first MAX_LENGTH characters, `message` keeps
    // the whole text.
    void setMessage(std::string_view newMessage);
    const std::optional<std::string>& message() const { return message_; }
    // The name's capitals in order ("ChooseLevelScene" → "CLS"); without capitals its first four characters.
    std::string shortenName(std::string_view name);

    bool showDebug() const { return showDebug_; }
    void setShowDebug(bool show) { showDebug_ = show; }

private:
    void refreshMessage();

    UJavaMethodStorage& methods_;
    std::optional<std::string> message_;
    bool showDebug_ = false;
    std::unordered_map<std::string, std::string> shortenCache_;
    // Looked up on first use; a failed lookup is tried again at the next breadcrumb.
    const UJavaStaticMethod* AnrCheck_setMessage = nullptr;
};

}  // namespace bw
