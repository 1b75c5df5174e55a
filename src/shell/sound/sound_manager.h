#pragma once

#include "core/callbacks/signals.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <map>
#include <string>
#include <string_view>

namespace bw {

// The single player of the game's sounds: one looping background music and one-shot effects, each behind a
// switch the player sets, stored in the key-value preferences as 1 or 0. A component on a persistent object
// "[SoundManager]" that it makes on first use. Main thread only.
class SoundManager : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "[SoundManager]";
    static constexpr std::string_view SOUND_STATE = "st_sound";
    static constexpr std::string_view MUSIC_STATE = "st_music";

    // The manager; a new one (made and initialised) when there is none or its object was destroyed.
    static SoundManager& Instance();

    static bool isMusicOn() { return Instance()._isMusicOn(); }
    static void setIsMusicOn(bool on) { Instance().set_isMusicOn(on); }
    static bool isSoundOn() { return Instance()._isSoundOn(); }
    static void setIsSoundOn(bool on) { Instance().set_isSoundOn(on); }
    static void playBackgroundMusic(const audio::AudioClipPtr& clip) { Instance()._playBackgroundMusic(clip); }
    static void pauseBackgroundMusic() { Instance()._pauseBackgroundMusic(); }
    static void playEffect(const audio::AudioClipPtr& clip) { Instance()._playEffect(clip); }
    static void playEffectOnce(const audio::AudioClipPtr& clip, int miliseconds) {
        Instance()._playEffectOnce(clip, miliseconds);
    }
    // The start-up's early touch: makes the manager.
    static void onLaunch() { Instance(); }

    bool _isMusicOn() const { return isMusicOn_; }
    // Nothing when unchanged; otherwise stores the switch and starts or stops the music.
    void set_isMusicOn(bool on);
    bool _isSoundOn() const { return isSoundOn_; }
    // Nothing when unchanged; otherwise stores the switch, sets the widget toolkit's sound switch to it and
    // raises signalOnSoundChanged.
    void set_isSoundOn(bool on);

    // Plays the music when it is not playing and has a clip.
    void turnOnMusic();
    void turnOffMusic();
    // Nothing when the music already has a clip of that name; otherwise it becomes the music's clip and plays
    // while music is on.
    void _playBackgroundMusic(const audio::AudioClipPtr& clip);
    // Stops the music and clears its clip, so that any clip starts it again.
    void _pauseBackgroundMusic();
    // Plays the clip once through the widget toolkit's sound player while effects are on.
    void _playEffect(const audio::AudioClipPtr& clip);
    // The same, unless a clip of that name played (this way) within the last `miliseconds` of real time.
    void _playEffectOnce(const audio::AudioClipPtr& clip, int miliseconds);
    // The rate limit of _playEffectOnce: records the play when it allows it.
    bool shouldPlay(const audio::AudioClipPtr& clip, int miliseconds);

    // Adds the music's looping source and reads the stored switches (absent: on; on when above 0).
    void init();

    engine::Ref<audio::AudioSource> musicSource;
    // Clip name -> real time in seconds since start-up of its last play through _playEffectOnce.
    std::map<std::string, double, std::less<>> LastPlayed;
    SignalVoid signalOnSoundChanged;

private:
    audio::AudioSource* music() const;

    bool isMusicOn_ = true;
    bool isSoundOn_ = true;
    // The instance.
    static inline engine::Ref<SoundManager> instance_;
};

}  // namespace bw
