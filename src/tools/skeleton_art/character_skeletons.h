#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/image.h"

// The town's character puppets: one cartoon armature (legs, body, arms, head) shared by every character, each
// with its own atlas, and the costume atlases that share a character's layout.
namespace bw::skeleton_art {

// The clips every puppet has.
const std::vector<std::string>& characterClipNames();

// The armature of the character `name` in the export text form.
std::string characterExportText(const std::string& name);

// The atlas picture of a character or costume ("alice", "alice_pink_dress", ...) and its manifest; an unknown
// name throws std::invalid_argument.
render::Image characterAtlasImage(const std::string& look);
std::string characterAtlasManifest(const std::string& name);

// Writes "skeletons/<name>_{data.json,atlas.png,atlas.atlas}" for every character and "skeletons/<costume>.png"
// for every costume. False with a message on failure.
bool writeCharacterSkeletons(const std::filesystem::path& dataFolder, std::string& error);

}  // namespace bw::skeleton_art
