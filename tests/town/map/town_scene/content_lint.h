#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/content/tasks/ser_all_tasks.h"
#include "game/story/dialogs/ser_all_dialogs.h"
#include "town/map/data/ser_world.h"

namespace bw::test {

// One world's packaged content as the game reads it, with the frames and translations shipped beside it.
struct ContentPack {
    std::shared_ptr<SerWorld> world;
    SerAllTasks tasks;
    SerAllDialogs dialogs;
    // Every frame name of every atlas under the art folder.
    std::set<std::string> frames;
    // "keys" and each language to its values, in file order.
    std::map<std::string, std::vector<std::string>> translations;
};

inline const std::vector<std::string> kLanguages{"en", "de", "es", "fr",    "it",   "ja",
                                                 "ko", "pt", "ru", "zh_CN", "zh_TW"};

// Reads `<name>.json` files of a data folder: the map `worldFile`, the story `tasksFile` and "dialogs", with
// the atlases under "art" and the files under "translations". A file that is missing or does not read
// throws std::runtime_error naming it.
ContentPack readContentPack(const std::filesystem::path& dataFolder, const std::string& worldFile,
                            const std::string& tasksFile);

// Every broken reference of the pack, one message each naming the reference; empty when the pack is sound.
std::vector<std::string> lintContentPack(const ContentPack& pack);

}  // namespace bw::test
