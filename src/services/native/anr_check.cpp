/*
 * Sends each new breadcrumb to the crash metadata and then, cut short, to the Java plug-in; it
 * also makes short tags out of names. setMessage stores the text before refreshMessage reads it
 * back, so refreshMessage needs message_ to hold a value.
 */
#include "services/native/anr_check.h"

#include <cctype>
#include <exception>

#include "platform/engine/log.h"

namespace bw {

namespace {

bool continuesCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits decide.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The first `count` characters of UTF-8 text (a character never cut in two).
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++characters) {
        if (characters == count) break;
        // Takes the lead byte, then its continuation bytes: for "éa" and a count of 1, end stops
        // at 2, after the whole é.
        ++end;
        while (end < text.size() && continuesCharacter(text[end])) ++end;
    }
    return text.substr(0, end);
}

}  // namespace

void AnrCheck::setMessage(std::string_view newMessage) {
    if (newMessage.empty() || (message_ && *message_ == newMessage)) return;
    message_ = std::string(newMessage);
    // Set ahead of the plug-in call, so a failing plug-in still leaves the full text in the crash
    // metadata.
    engine::Log::setCrashMetadata(std::string(kCrashMetadataKey), *message_);
    refreshMessage();
}

void AnrCheck::refreshMessage() {
    try {
        if (!AnrCheck_setMessage)
            AnrCheck_setMessage = &methods_.getMethod("com/ploxa/anrcheck/AnrCheck", "setMessage",
                                                      UJavaMethodSignature::Type::VoidString);
        AnrCheck_setMessage->callVoid(firstCharacters(*message_, MAX_LENGTH));
    } catch (const std::exception& error) {
        engine::Log::exception(std::string("[AnrCheck] ") + error.what());
    }
    if (showDebug_) engine::Log::log("[AnrCheck] Message: " + *message_);
}

std::string AnrCheck::shortenName(std::string_view name) {
    if (name.empty()) return {};
    const std::string key(name);
    if (auto found = shortenCache_.find(key); found != shortenCache_.end()) return found->second;
    std::string tag;
    for (char letter : name)
        if (std::isupper(static_cast<unsigned char>(letter))) tag += letter;
    // "loading" has no capitals and becomes "load"; a shorter name such as "map" is kept whole.
    if (tag.empty()) tag = std::string(firstCharacters(name, 4));
    shortenCache_.emplace(key, tag);
    return tag;
}

}  // namespace bw
