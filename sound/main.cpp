// Synthesises every clip of the game's sound table. `bw_sound <folder>` writes them as WAV files;
// `bw_sound --check <folder>` answers whether the files there are what the program makes.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "effects.h"
#include "music.h"
#include "shell/sound/game_sounds.h"
#include "wav_file.h"

namespace {

using bw::sound::Samples;
namespace sounds = bw::game_sounds;

// Maps clip names to the functions that render them, so a clip is synthesised only when asked for.
// A clip in the game's sound table needs an entry here, or the program reports it and fails; an
// entry the sound table does not list is never run. The table is built on the first call and then
// shared.
const std::map<std::string_view, std::function<Samples()>>& generators() {
    static const std::map<std::string_view, std::function<Samples()>> table{
        {sounds::kMerge, bw::sound::mergeChime},
        {sounds::kCreateMergeObject, bw::sound::itemPop},
        {sounds::kCreatorReady, bw::sound::creatorReadyArpeggio},
        {sounds::kBlockedMerge, bw::sound::blockedThud},
        {sounds::kSwapBlockedMerge, bw::sound::swapSwoosh},
        {sounds::kButtonClick, bw::sound::buttonTick},
        {sounds::kStartTask, bw::sound::taskStartChime},
        {sounds::kPhraseChange, bw::sound::phraseChangeBlip},
        {sounds::kNewTask, bw::sound::newTaskDing},
        {sounds::kChooseDecor, bw::sound::decorChoiceSparkle},
        {sounds::kChangeState, bw::sound::stateChangeShimmer},
        {sounds::kFootstep, bw::sound::footstep},
        {sounds::kLevelStart, [] { return bw::sound::levelStartJingle(sounds::kLevelStartSeconds); }},
        {sounds::kBoardMusic, bw::sound::boardLoop},
        {sounds::kTownMusic, bw::sound::townLoop},
        {sounds::kWheelTick, bw::sound::wheelTick},
        {sounds::kWheelStop, bw::sound::wheelStop},
        {sounds::kDailyPrize, bw::sound::dailyPrizeFanfare},
    };
    return table;
}

// Another build may round a sample differently by one step.
bool sameWithinOneStep(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The subtraction is done in int, so even 32767 against -32768 does not overflow. 100
        // against 101 passes, 100 against 102 does not.
        if (std::abs(a[i] - b[i]) > 1) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !check) {
        fmt::print(stderr, "usage: bw_sound <folder> | bw_sound --check <folder>\n");
        // Wrong usage exits with 2, apart from the status for failed clips.
        return 2;
    }
    // The folder is the last argument in both modes.
    const std::filesystem::path folder = argv[argc - 1];
    // Problems are counted instead of ending the run, so one run reports every clip that fails.
    int failures = 0;
    for (const sounds::Entry& entry : sounds::all()) {
        const auto generator = generators().find(entry.clip);
        if (generator == generators().end()) {
            fmt::print(stderr, "no generator for the clip \"{}\"\n", entry.clip);
            ++failures;
            continue;
        }
        const std::vector<std::int16_t> pcm = bw::sound::toPcm(generator->second());
        const std::filesystem::path file = folder / (std::string(entry.clip) + ".wav");
        if (check) {
            // An empty result and differing samples are reported alike.
            const auto stored = bw::sound::readWav(file);
            if (!stored || !sameWithinOneStep(*stored, pcm)) {
                fmt::print(stderr, "{} is missing or not what the program makes: run scripts/sounds\n", file.string());
                ++failures;
            }
            // Check mode stops here for each clip and writes nothing.
            continue;
        }
        // Creates the file's own parent and not just the given folder, so a clip name with a
        // folder part works too.
        std::filesystem::create_directories(file.parent_path());
        if (!bw::sound::writeWav(file, pcm)) {
            fmt::print(stderr, "cannot write {}\n", file.string());
            ++failures;
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
