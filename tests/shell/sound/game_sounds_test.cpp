/*
 * Compares the table of game sounds with the sound folder in both directions, so that neither a
 * clip without a file nor a file without a clip goes unnoticed.
 */
#include "shell/sound/game_sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace bw {
namespace {

std::filesystem::path soundFolder() {
    const char* data = std::getenv("BW_DATA_DIR");
    return std::filesystem::path(data != nullptr ? data : "data") / "sounds";
}

TEST(GameSounds, EveryClipOfTheTableHasItsFileAndEveryFileIsInTheTable) {
    std::set<std::string> clips;
    for (const game_sounds::Entry& entry : game_sounds::all()) {
        EXPECT_TRUE(clips.insert(std::string(entry.clip)).second) << "twice in the table: " << entry.clip;
        EXPECT_FALSE(entry.playedBy.empty()) << entry.clip;
        EXPECT_TRUE(std::filesystem::is_regular_file(soundFolder() / (std::string(entry.clip) + ".wav")))
            << "no file for " << entry.clip;
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(soundFolder())) {
        if (!file.is_regular_file()) continue;
        // The path below the folder, without its extension, is the clip name: sounds/ui/click.wav
        // becomes ui/click. generic_string keeps forward slashes on every platform.
        std::string clip = std::filesystem::relative(file.path(), soundFolder()).replace_extension().generic_string();
        EXPECT_TRUE(clips.contains(clip)) << "nobody plays " << file.path();
    }
}

}  // namespace
}  // namespace bw
