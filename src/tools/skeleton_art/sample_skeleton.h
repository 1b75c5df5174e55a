#pragma once

#include <filesystem>
#include <string>

#include "platform/render/image.h"

// The game's skeleton files, drawn and written by code: the sample armature, the board's effect clips and the
// town's character puppets.
namespace bw::skeleton_art {

// The sample armature in the export text form.
std::string sampleExportText();
// Its atlas picture and manifest.
render::Image sampleAtlasImage();
std::string sampleAtlasManifest();

// Writes "<folder>/skeletons/<name>_{data.json,atlas.png,atlas.atlas}" for every skeleton file; the effect
// clips are built from the effects atlas already in the folder ("art/effects"); the puppets' costumes add their
// atlas pictures, and the props characters hold theirs. False with a message on failure.
bool writeSkeletonFiles(const std::filesystem::path& dataFolder, std::string& error);

}  // namespace bw::skeleton_art
