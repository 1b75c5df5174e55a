// The `bellwick` command. It answers --help and option errors with only the C++ runtime loaded, then replaces
// itself with the game beside it, which loads the engine's libraries and reads the same command line.
#include "options.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

int main(int argc, char** argv) {
    bw::app::Options options;
    if (auto exitCode = bw::app::parseOptions(argc, argv, options)) return *exitCode;
    std::error_code error;
    const std::filesystem::path game =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / BW_GAME_FILE_NAME;
    if (!error) execv(game.c_str(), argv);
    std::cerr << "bellwick: cannot start " << game.string() << ": " << (error ? error.message() : std::strerror(errno))
              << "\n";
    return 1;
}
