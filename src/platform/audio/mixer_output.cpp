/*
 * Maps voices to mixer channels. Starting a voice first stops it, then fetches its clip's chunk
 * from a cache filled on first use, plays it on a free channel and remembers that channel for the
 * voice. Since the mixer reuses channels, each channel also records its owner, and stopping,
 * volume and playing checks count a channel as the voice's only while that owner still matches.
 * Without a device no chunk is loaded, and started voices are kept with channel -1.
 */
#include "platform/audio/mixer_output.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <system_error>

namespace bw::audio {
namespace {

// The format of the game's sound files. Mixed in it, a loaded clip keeps its file's size; SDL converts the mix
// for the device.
constexpr int kFrequency = 22050;
constexpr Uint16 kFormat = AUDIO_S16SYS;
constexpr int kMixChannels = 1;
constexpr int kChunkSize = 512;

// Clip names come from code and data: only plain relative paths below the sound folder are looked up.
bool isSafeClipName(const std::string& name) {
    const std::filesystem::path path(name);
    // A Windows name such as "C:click" is not absolute yet has a root name, so both are tested.
    if (name.empty() || path.is_absolute() || path.has_root_name()) return false;
    for (const std::filesystem::path& part : path) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}

}  // namespace

void MixerOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

MixerOutput::MixerOutput(std::filesystem::path soundFolder) : soundFolder_(std::move(soundFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::warning(fmt::format("[Audio] No audio device ({}): sound is silent", SDL_GetError()));
        return;
    }
    if (Mix_OpenAudioDevice(kFrequency, kFormat, kMixChannels, kChunkSize, nullptr, 0) != 0) {
        // The audio subsystem stays up: shutting it down waits out its device watcher's sleep, up to 0.1 s.
        engine::Log::warning(fmt::format("[Audio] No audio device ({}): sound is silent", Mix_GetError()));
        return;
    }
    hasDevice_ = true;
    Mix_AllocateChannels(kChannels);
    channelOwners_.assign(kChannels, 0);
}

MixerOutput::~MixerOutput() {
    if (!hasDevice_) return;
    Mix_HaltChannel(-1);
    // Chunks are freed after the halt, when no channel plays them, and before the mixer that
    // loaded them closes.
    chunks_.clear();
    if (!closeDevice_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::leaveDeviceOpenAtExit() {
    if (!hasDevice_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    closeDevice_ = false;
}

MixerOutput::ChunkPtr MixerOutput::loadChunk(const std::string& name) const {
    if (!isSafeClipName(name)) {
        engine::Log::warning(fmt::format("[Audio] Clip name \"{}\" is not a path below the sound folder", name));
        return nullptr;
    }
    for (const char* extension : kFileExtensions) {
        const std::filesystem::path file = soundFolder_ / (name + extension);
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        // The first extension with a file decides: an unreadable .ogg gives silence even when a
        // .wav lies beside it.
        if (Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str())) return ChunkPtr(chunk);
        engine::Log::warning(fmt::format("[Audio] Cannot read {}: {}", file.string(), Mix_GetError()));
        return nullptr;
    }
    engine::Log::log(fmt::format("[Audio] No sound file for clip \"{}\"", name));
    return nullptr;
}

Mix_Chunk* MixerOutput::chunkFor(const AudioClip& clip) {
    if (!hasDevice_) return nullptr;
    auto found = chunks_.find(clip.name());
    // Null is cached too, so later plays of a clip without a usable file skip the disk.
    if (found == chunks_.end()) found = chunks_.emplace(clip.name(), loadChunk(clip.name())).first;
    return found->second.get();
}

int MixerOutput::play(Mix_Chunk* chunk, bool loop, VoiceId owner) {
    // Channel -1 asks for any free one, and the call fails when none is; -1 loops repeat
    // endlessly, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    if (static_cast<std::size_t>(channel) >= channelOwners_.size()) channelOwners_.resize(channel + 1, 0);
    // Takes the channel from a voice whose sound has ended but which still remembers it. If voice
    // 5 finished on channel 3 and a one-shot now plays there, the owner is 0, so stopping voice 5
    // leaves the one-shot alone.
    channelOwners_[channel] = owner;
    // A channel keeps the volume of its last use, so it is reset here.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    return channel;
}

void MixerOutput::startVoice(VoiceId voice, const AudioClip& clip, bool loop) {
    stopVoice(voice);
    Mix_Chunk* chunk = chunkFor(clip);
    voices_[voice] = Voice{chunk ? play(chunk, loop, voice) : -1, loop};
}

void MixerOutput::stopVoice(VoiceId voice) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    const int channel = found->second.channel;
    if (channel >= 0 && channelOwners_[channel] == voice) {
        Mix_HaltChannel(channel);
        channelOwners_[channel] = 0;
    }
    voices_.erase(found);
}

void MixerOutput::setVoiceVolume(VoiceId voice, float volume) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    const int channel = found->second.channel;
    if (channel >= 0 && channelOwners_[channel] == voice) {
        // A volume of 0.5 becomes 64 of the mixer's 128.
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

bool MixerOutput::isVoicePlaying(VoiceId voice) const {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return false;
    const Voice& state = found->second;
    if (state.channel < 0) return state.loop;
    return channelOwners_[state.channel] == voice && Mix_Playing(state.channel) != 0;
}

void MixerOutput::playOneShot(const AudioClip& clip) {
    if (Mix_Chunk* chunk = chunkFor(clip)) play(chunk, false, 0);
}

void MixerOutput::setPaused(bool paused) {
    if (!hasDevice_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace bw::audio
