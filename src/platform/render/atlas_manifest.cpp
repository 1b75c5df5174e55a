/*
 * Reads a sprite manifest line by line: each line is split into fields, numbers are parsed
 * strictly, and good lines become frames while bad ones are reported with their number and
 * skipped, so one mistake does not lose the rest.
 */
#include "platform/render/atlas_manifest.h"

#include <fmt/format.h>

#include <charconv>

namespace bw::render {

namespace {

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        // '\r' counts as a separator, so text with CRLF line ends reads the same.
        const std::size_t start = line.find_first_not_of(" \t\r", pos);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        fields.push_back(line.substr(start, end - start));
        pos = end;
    }
    return fields;
}

bool parseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up: "12px" stops at the p and is refused.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

AtlasManifest parseAtlasManifest(std::string_view text) {
    AtlasManifest manifest;
    int lineNumber = 0;
    std::size_t pos = 0;
    // The last line may lack a newline: for "a 0 0 8 8" end is 9 and pos becomes 10, past the size
    // of 9, which ends the loop.
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines are counted too, so the reported numbers match the text.
        ++lineNumber;
        const std::vector<std::string_view> fields = splitFields(line);
        if (fields.empty() || fields.front().starts_with('#')) continue;
        AtlasFrame frame;
        if (fields.size() != 5 || !parseInt(fields[1], frame.x) || !parseInt(fields[2], frame.y) ||
            !parseInt(fields[3], frame.width) || !parseInt(fields[4], frame.height)) {
            manifest.problems.push_back(fmt::format("line {}: expected \"name x y width height\"", lineNumber));
            continue;
        }
        if (frame.x < 0 || frame.y < 0 || frame.width <= 0 || frame.height <= 0) {
            manifest.problems.push_back(
                fmt::format("line {}: frame of \"{}\" is empty or negative", lineNumber, fields[0]));
            continue;
        }
        frame.name = fields[0];
        manifest.frames.push_back(std::move(frame));
    }
    return manifest;
}

}  // namespace bw::render
