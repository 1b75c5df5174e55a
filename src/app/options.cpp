/*
 * Turns the command line into an Options record and picks the resource folder. parseOptions
 * registers its options with CLI11, lets it parse, then copies the values that were given into the
 * record; it answers nullopt to go on or an exit code to stop. findDataRoot reads the filled
 * record, so it belongs after parseOptions.
 */
#include "options.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>
#include <string>

namespace bw::app {

std::optional<int> parseOptions(int argc, char** argv, Options& options) {
    CLI::App cli("Bellwick: a merge-puzzle game");
    // Options that are std::optional in the record are parsed into plain locals first. A local
    // alone cannot tell an absent option from one given with the starting value, such as --frames
    // 0, so each keeps its CLI11 handle for the test after the parse.
    std::string dataDir;
    std::string dataRoot;
    std::string screenshot;
    std::string serverUrl;
    int frames = 0;
    cli.add_flag("--headless", options.headless, "Run without a window");
    auto* framesOption =
        cli.add_option("--frames", frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
    auto* dataDirOption = cli.add_option("--data-dir", dataDir, "Folder of the player's data");
    auto* dataRootOption = cli.add_option("--data-root", dataRoot, "Folder of the packaged resources");
    // transform also replaces the text with the spelling in the list: WARNING is stored as
    // warning, so readers of logLevel have one form to compare.
    cli.add_option("--log-level", options.logLevel, "Lowest level written to the log")
        ->transform(CLI::IsMember({"log", "warning", "error", "exception"}, CLI::ignore_case));
    auto* screenshotOption = cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    auto* serverUrlOption = cli.add_option("--server-url", serverUrl, "Address of the game server");
    cli.add_flag("--until-first-scene", options.untilFirstScene, "Quit once the first scene is shown");
    std::string size;
    std::string inputScript;
    std::string uiTree;
    auto* sizeOption = cli.add_option("--size", size, "Window or headless surface size, WxH pixels");
    auto* inputScriptOption = cli.add_option("--input-script", inputScript, "Replay the touches of this script");
    auto* uiTreeOption = cli.add_option("--ui-tree", uiTree, "Write the widget tree to this file at exit");
    std::string deviceJournal;
    std::string pluginRules;
    auto* deviceJournalOption = cli.add_option("--device-journal", deviceJournal,
                                               "Journal what the device stand-ins were asked in this folder");
    auto* pluginRulesOption =
        cli.add_option("--plugin-rules", pluginRules, "Rule table of the scripted native plug-ins");
    cli.add_flag("--fire-due-notifications", options.fireDueNotifications,
                 "Show the local notifications that are due, then exit");
    std::int64_t openNotification = 0;
    auto* openNotificationOption = cli.add_option("--open-notification", openNotification,
                                                  "Start as if the shown local notification of this id was tapped");
    std::string scene;
    auto* sceneOption = cli.add_option("--scene", scene, "Open this editor scene instead of the launch");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as a ParseError too. exit prints the help or the error
        // text and gives the code, 0 for help.
        return cli.exit(error);
    }
    // A handle tests true when its option was on the command line; otherwise the field keeps what
    // the caller put there.
    if (*framesOption) options.frames = frames;
    if (*dataDirOption) options.dataDir = dataDir;
    if (*dataRootOption) options.dataRoot = dataRoot;
    if (*screenshotOption) options.screenshot = screenshot;
    if (*serverUrlOption) options.serverUrl = serverUrl;
    if (*sizeOption) {
        int width = 0, height = 0;
        char separator = 0;
        std::istringstream text(size);
        // 540x960 reads as 540, x and 960. 0x960 fails the minimum of 1, 9000x960 the limit of
        // 8192, and 540X960 the separator, which must be a small x.
        if (!(text >> width >> separator >> height) || separator != 'x' || width < 1 || height < 1 || width > 8192 ||
            height > 8192) {
            std::cerr << "--size: expected WxH, e.g. 540x960, not " << size << "\n";
            return 2;
        }
        options.size = std::make_pair(width, height);
    }
    if (*inputScriptOption) options.inputScript = inputScript;
    if (*uiTreeOption) options.uiTree = uiTree;
    if (*deviceJournalOption) options.deviceJournal = deviceJournal;
    if (*pluginRulesOption) options.pluginRules = pluginRules;
    if (*openNotificationOption) options.openNotification = openNotification;
    if (*sceneOption) options.scene = scene;
    return std::nullopt;
}

std::filesystem::path findDataRoot(const Options& options) {
    if (options.dataRoot) return *options.dataRoot;
    std::error_code error;
    // With the error code, a folder that cannot be examined counts as absent instead of throwing.
    // The absolute path keeps its meaning if the working directory changes later.
    if (std::filesystem::is_directory("data", error)) return std::filesystem::absolute("data", error);
    return BW_SOURCE_DATA_DIR;
}

}  // namespace bw::app
