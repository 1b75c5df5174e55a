#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace bw::app {

struct Options {
    bool headless = false;
    std::optional<int> frames;                      // run this many frames, then quit
    std::optional<std::filesystem::path> dataDir;   // persistent user data
    std::optional<std::filesystem::path> dataRoot;  // packaged resources
    std::string logLevel = "log";                   // the name of the lowest level written to the log
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> serverUrl;                // overrides the setting "server.url"
    bool untilFirstScene = false;                        // quit once the first scene is shown
    std::optional<std::pair<int, int>> size;             // window or headless surface, in pixels
    std::optional<std::filesystem::path> inputScript;    // scripted touches (development builds)
    std::optional<std::filesystem::path> uiTree;         // widget tree written at exit (development builds)
    std::optional<std::filesystem::path> deviceJournal;  // folder of the device stand-ins' journal (development builds)
    std::optional<std::filesystem::path> pluginRules;    // rule table of the scripted plug-ins (development builds)
    bool fireDueNotifications = false;                   // show the due local notifications, then exit
    std::optional<std::int64_t> openNotification;        // start as if this shown notification was tapped
    std::optional<std::string> scene;                    // a scene opened instead of the launch (development builds)
};

// Parses the command line; answers the exit code when the program should stop at once (help, bad options). The
// `bellwick` command reads it before any of the game's libraries is loaded: it needs only the C++ library.
std::optional<int> parseOptions(int argc, char** argv, Options& options);

// The packaged resources: --data-root, else data/ in the working directory, else the source tree's data/.
std::filesystem::path findDataRoot(const Options& options);

}  // namespace bw::app
