#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <vector>

namespace bw {

namespace audio {
class AudioSource;
}

// The map's looping ambient sounds, playing while the sound setting is on.
class MapBackgroundSound : public engine::Component {
public:
    std::vector<audio::AudioClipPtr> sounds;

    // Nothing when unchanged. On: one looping source per clip that has none yet, then every source plays.
    // Off: every source stops.
    void setSoundOn(bool on);

    bool isPlaying() const { return isPlaying_; }
    std::size_t sourceCount() const { return sources_.size(); }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void listen();

    std::vector<engine::Ref<audio::AudioSource>> sources_;
    bool isPlaying_ = false;
    bool started_ = false;
    std::uint64_t listener_ = 0;
    bool listening_ = false;
};

}  // namespace bw
