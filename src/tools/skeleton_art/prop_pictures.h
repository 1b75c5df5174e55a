#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/image.h"

// The small pictures of the props characters hold in their hand ("props/<name>"), in one atlas.
namespace bw::skeleton_art {

// Every prop that has a picture, in atlas order.
std::vector<std::string> propNames();

render::Image propAtlasImage();
std::string propAtlasManifest();

// Writes "skeletons/props_atlas.{png,atlas}". False with a message on failure.
bool writePropPictures(const std::filesystem::path& dataFolder, std::string& error);

}  // namespace bw::skeleton_art
