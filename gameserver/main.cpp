/*
 * Starts the game server from the command line and keeps it running until SIGINT or SIGTERM.
 * Options and settings are gathered first, then the stop signals are blocked, the server started
 * and its port announced, while the main thread sleeps in sigwait. An exception from the database
 * folder's creation or from the server is logged and gives exit code 1.
 */
#include "gameserver/game_server.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

// An environment variable that is set but empty counts as unset. With just HOME=/home/u the file
// is /home/u/.local/share/bellwick/bellwick-server.db; with neither variable the working directory
// is the base.
std::filesystem::path defaultDatabase() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path folder = dataHome && *dataHome ? std::filesystem::path(dataHome)
                                   : home && *home       ? std::filesystem::path(home) / ".local" / "share"
                                                         : std::filesystem::current_path();
    return folder / "bellwick" / "bellwick-server.db";
}

std::filesystem::path packagedSettings() {
    const char* dataDir = std::getenv("BW_DATA_DIR");
    return std::filesystem::path(dataDir && *dataDir ? dataDir : BW_PACKAGED_DATA_DIR) / "settings.conf";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Bellwick local game server (127.0.0.1 only)"};
    int port = 30003;
    std::string portFile;
    std::filesystem::path database = defaultDatabase();
    std::filesystem::path dataRoot = BW_GAMESERVER_DATA_DIR;
    app.add_option("--port", port, "port to listen on; 0 picks a free one and prints it")->check(CLI::Range(0, 65535));
    app.add_option("--port-file", portFile, "file that receives the chosen port");
    app.add_option("--db", database, "SQLite file of the player records");
    app.add_option("--data-root", dataRoot, "folder of price_list.json and remote_config.json");
    bool development = false;
    app.add_flag("--development", development, "apply cheat actions (for development builds of the game)");
    CLI11_PARSE(app, argc, argv);

    bw::engine::Settings::load({packagedSettings()});
    auto options = bw::gameserver::GameServerOptions::fromSettings();
    options.port = port;
    options.databaseFile = database;
    options.dataRoot = dataRoot;
    options.developmentMode = development;

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the server is created: threads inherit the signal mask of the thread that
    // starts them, and one with SIGTERM unblocked could take the signal and end the process. A
    // signal that arrives during the start stays pending until sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        // A bare file name has an empty parent path, which create_directories would not accept as
        // a folder, hence ".".
        std::filesystem::create_directories(database.parent_path().empty() ? "." : database.parent_path());
        bw::gameserver::GameServer server(options);
        const int chosen = server.start();
        // The flush of std::endl lets a program reading the output through a pipe learn the port
        // at once, which matters with --port 0.
        std::cout << chosen << std::endl;
        if (!portFile.empty()) std::ofstream(portFile) << chosen << '\n';
        int received = 0;
        sigwait(&stopSignals, &received);
        bw::engine::Log::log("[GameServer] stopping");
    } catch (const std::exception& failure) {
        bw::engine::Log::error(fmt::format("[GameServer] {}", failure.what()));
        return 1;
    }
    return 0;
}
