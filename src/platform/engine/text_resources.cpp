/*
 * Finds a text file by its extensionless name below a folder and reads it whole. The immediate and
 * the asynchronous load share readResource(), which takes the folder as an argument so that the
 * worker thread needs no access to the engine. A name that finds nothing is answered silently,
 * whereas a file that can't be read is logged.
 */
#include "platform/engine/text_resources.h"

#include "platform/async/scheduler.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace bw::engine {
namespace {

bool staysInside(const std::filesystem::path& relative) {
    // The root name test also refuses Windows names such as "C:x", which are not absolute.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative) {
        // A trailing slash yields an empty last part, so such names are refused too.
        if (part == "." || part == ".." || part.empty()) return false;
    }
    return true;
}

std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Only the input stream is tested: inserting an empty file sets the fail bit on the output
    // stream, and that file should still give an empty string.
    if (!in || in.bad()) {
        Log::error(fmt::format("[Resources] Can't read {}", file.string()));
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<std::string> readResource(const std::filesystem::path& folder, std::string_view name) {
    const std::optional<std::filesystem::path> file = findTextResource(folder, name);
    if (!file) return std::nullopt;
    return readText(*file);
}

}  // namespace

std::optional<std::filesystem::path> findTextResource(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path relative(name);
    if (!staysInside(relative)) return std::nullopt;
    // For "translations/ru" this searches the "translations" folder for files whose stem is "ru".
    const std::filesystem::path directory = folder / relative.parent_path();
    const std::filesystem::path stem = relative.filename();
    std::optional<std::filesystem::path> found;
    std::error_code error;
    // With the error code, a missing directory gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (!entry.is_regular_file(error) || entry.path().stem() != stem) continue;
        // Directory order is unspecified, so the smallest file name is picked to keep the choice
        // stable.
        if (!found || entry.path().filename() < found->filename()) found = entry.path();
    }
    return found;
}

std::optional<std::string> loadTextResource(std::string_view name) {
    return readResource(Engine::current().application().dataPath(), name);
}

async::Task<std::optional<std::string>> loadTextResourceAsync(std::string name) {
    // Copied while still on the calling thread, before the switch to the pool.
    const std::filesystem::path folder = Engine::current().application().dataPath();
    co_await async::switchToThreadPool();
    std::optional<std::string> text = readResource(folder, name);
    co_await async::switchToMainThread();
    co_return text;
}

}  // namespace bw::engine
