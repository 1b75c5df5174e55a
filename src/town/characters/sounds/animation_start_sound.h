#pragma once

#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

#include <functional>
#include <optional>
#include <string>

namespace bw {

namespace audio {
class AudioSource;
}

// Plays a sound while its animator state is active: once, endlessly or a number of times, louder the nearer
// the map camera is.
class AnimationStartSound : public anim::AnimatorStateBehaviour {
public:
    enum class Repeat : int { Once = 0, Infinite = 1, MultipleTimes = 2 };
    using CameraSource = std::function<std::optional<engine::Vector3>()>;

    static constexpr float MAX_VOLUME_DISTANCE = 1.0f;
    static constexpr float MIN_VOLUME_DISTANCE = 8.0f;

    audio::AudioClipPtr sound;
    Repeat repeat = Repeat::Once;
    int repeatTimes = 0;
    float pauseBetweenRepeat = 0.0f;

    // Where the map camera is; by default the current map input's camera, none without one.
    static void setCameraSource(CameraSource source);
    static std::optional<engine::Vector3> cameraPosition();
    // 1 within 1 unit, 0 beyond 8, linear between.
    static float volumeForDistance(float distance);

    void onStateEnter(anim::Animator& animator, const anim::AnimatorState& state) override;
    void onStateUpdate(anim::Animator& animator, const anim::AnimatorState& state) override;
    void onStateExit(anim::Animator& animator, const anim::AnimatorState& state) override;

    virtual bool canPlaySound() const { return true; }
    bool playing() const { return isPlaying_; }
    int timesPlayed() const { return playedTimes_; }

protected:
    void startPlaying();
    void updateSound(float deltaTime);

private:
    void playNow();

    bool isPlaying_ = false;
    engine::Ref<audio::AudioSource> source_;
    int playedTimes_ = 0;
    float sinceLastTime_ = 0.0f;
    bool hasInput_ = false;
};

// A sound gated on an animator number: by default while "WalkSpeed" >= 0.2.
class AnimationStartSoundParameter : public AnimationStartSound {
public:
    enum class Comparison : int { Greater = 0, Less = 1 };

    std::string parameterName = "WalkSpeed";
    float parameterValue = 0.2f;
    Comparison comparison = Comparison::Greater;

    void onStateEnter(anim::Animator& animator, const anim::AnimatorState& state) override;
    bool canPlaySound() const override;

private:
    engine::Ref<anim::Animator> lastAnimator_;
};

}  // namespace bw
