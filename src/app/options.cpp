#include "options.h"

#include <CLI/CLI.hpp>

#include <map>
#include <string>

namespace bw::app {

std::optional<int> parseOptions(int argc, char** argv, Options& options) {
    CLI::App cli("Bellwick: a merge-puzzle game");
    std::string dataDir;
    std::string dataRoot;
    std::string screenshot;
    std::string serverUrl;
    int frames = 0;
    const std::map<std::string, engine::LogLevel> levels = {{"log", engine::LogLevel::Log},
                                                            {"warning", engine::LogLevel::Warning},
                                                            {"error", engine::LogLevel::Error},
                                                            {"exception", engine::LogLevel::Exception}};
    cli.add_flag("--headless", options.headless, "Run without a window");
    auto* framesOption =
        cli.add_option("--frames", frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
    auto* dataDirOption = cli.add_option("--data-dir", dataDir, "Folder of the player's data");
    auto* dataRootOption = cli.add_option("--data-root", dataRoot, "Folder of the packaged resources");
    cli.add_option("--log-level", options.logLevel, "Lowest level written to the log")
        ->transform(CLI::CheckedTransformer(levels, CLI::ignore_case));
    auto* screenshotOption = cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    auto* serverUrlOption = cli.add_option("--server-url", serverUrl, "Address of the game server");
    cli.add_flag("--until-first-scene", options.untilFirstScene, "Quit once the first scene is shown");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (*framesOption) options.frames = frames;
    if (*dataDirOption) options.dataDir = dataDir;
    if (*dataRootOption) options.dataRoot = dataRoot;
    if (*screenshotOption) options.screenshot = screenshot;
    if (*serverUrlOption) options.serverUrl = serverUrl;
    return std::nullopt;
}

std::filesystem::path findDataRoot(const Options& options) {
    if (options.dataRoot) return *options.dataRoot;
    std::error_code error;
    if (std::filesystem::is_directory("data", error)) return std::filesystem::absolute("data", error);
    return BW_SOURCE_DATA_DIR;
}

}  // namespace bw::app
