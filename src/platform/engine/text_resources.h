#pragma once

#include "platform/async/task.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bw::engine {

// Packaged text resources: files below the data folder, found by resource name, which is the file's path
// relative to that folder without its extension ("dialogs", "translations/ru"). Names that would leave the
// folder (absolute, or with "." or ".." parts) find nothing. When several files share the name, the first by
// file name is taken.
std::optional<std::filesystem::path> findTextResource(const std::filesystem::path& folder, std::string_view name);

// The text of the resource in the engine's data folder, read at once; none when it is missing or unreadable.
std::optional<std::string> loadTextResource(std::string_view name);

// The same read on the thread pool; the task completes on the main thread. Call on the main thread.
async::Task<std::optional<std::string>> loadTextResourceAsync(std::string name);

}  // namespace bw::engine
