#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace bw::test {

// Every picture a sprite name can find under a data folder: the frames of its atlas manifests and its image files
// (by their path without ".png"), the names the sprite library resolves.
std::set<std::string> drawnPictures(const std::filesystem::path& dataRoot);

}  // namespace bw::test
