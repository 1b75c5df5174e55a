/*
 * Ties a positional sound to the lifetime of an animator state. Entering the state finds the audio
 * source on the animator's object and tries the first play at once; each update then handles
 * repeats and sets the volume from the camera's distance; leaving stops the source. An empty
 * source_ means silence until the next entry, so the update and exit steps test it first. The
 * parameter variant changes only the gate that playing has to pass.
 */
#include "town/characters/sounds/animation_start_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "shell/sound/sound_manager.h"
#include "town/map/camera/iso_input.h"

#include <fmt/format.h>

#include <cmath>

namespace bw {
namespace {

AnimationStartSound::CameraSource& cameraSourceSlot() {
    // Slot: filled when the game is installed.
    static AnimationStartSound::CameraSource source;
    return source;
}

}  // namespace

void AnimationStartSound::setCameraSource(CameraSource source) {
    cameraSourceSlot() = std::move(source);
}

std::optional<engine::Vector3> AnimationStartSound::cameraPosition() {
    // An installed source decides alone: if it returns no position, the map input is not asked.
    // Setting an empty function brings the map input back.
    if (const CameraSource& source = cameraSourceSlot()) return source();
    if (const IsoInput* input = IsoInput::currentInput()) return input->getCameraPosition();
    return std::nullopt;
}

float AnimationStartSound::volumeForDistance(float distance) {
    if (distance > MIN_VOLUME_DISTANCE) return 0.0f;
    if (distance < MAX_VOLUME_DISTANCE) return 1.0f;
    // At distance 4.5 this gives 1 - 3.5 / 7 = 0.5.
    return 1.0f - (distance - MAX_VOLUME_DISTANCE) / (MIN_VOLUME_DISTANCE - MAX_VOLUME_DISTANCE);
}

void AnimationStartSound::onStateEnter(anim::Animator& animator, const anim::AnimatorState& /*state*/) {
    source_ = animator.gameObject().getComponent<audio::AudioSource>();
    hasInput_ = cameraPosition().has_value();
    // The counters start afresh on each entry, so a Once sound plays again when the state is
    // entered again.
    playedTimes_ = 0;
    sinceLastTime_ = 0.0f;
    isPlaying_ = false;
    if (source_ && hasInput_) {
        startPlaying();
    } else {
        // Silent for this state: without a source or a camera there is nothing to play or to measure.
        engine::Log::error(
            fmt::format("The sound cannot play: {} has no audio source or map input", animator.gameObject().name()));
        source_.reset();
    }
}

void AnimationStartSound::onStateUpdate(anim::Animator& /*animator*/, const anim::AnimatorState& /*state*/) {
    if (source_) updateSound(engine::Engine::current().time().deltaTime());
}

void AnimationStartSound::onStateExit(anim::Animator& /*animator*/, const anim::AnimatorState& /*state*/) {
    if (!source_) return;
    source_->stop();
    source_->setClip(nullptr);
    source_.reset();
}

void AnimationStartSound::startPlaying() {
    if (isPlaying_) return;
    isPlaying_ = true;
    source_->setClip(sound);
    // Zero elapsed time: the first play need not wait for the next update.
    updateSound(0.0f);
}

void AnimationStartSound::updateSound(float deltaTime) {
    // With sound switched off the method ends here, so neither the pause timer nor the play count
    // moves.
    if (!SoundManager::isSoundOn()) {
        if (source_->isPlaying()) source_->stop();
        return;
    }
    const std::optional<engine::Vector3> camera = cameraPosition();
    if (!camera) {
        // The map input went away: silent for the rest of the state.
        source_->stop();
        source_->setClip(nullptr);
        source_.reset();
        return;
    }
    if (!source_->isPlaying() && canPlaySound()) {
        if (playedTimes_ == 0) {
            // repeatTimes counts this first play too: a value of 3 gives three plays in all.
            playNow();
        } else if (repeat == Repeat::Infinite || (repeat == Repeat::MultipleTimes && playedTimes_ < repeatTimes)) {
            // The pause is measured only while the source is quiet and the gate is open. With a
            // pause of 0.5 and frames of 0.2, the timer goes 0.2, 0.4, 0.6 and the fourth frame
            // plays.
            if (sinceLastTime_ > pauseBetweenRepeat || pauseBetweenRepeat <= 0.0001f) {
                playNow();
            } else {
                sinceLastTime_ += deltaTime;
            }
        }
    }
    const engine::Vector3 at = source_->transform().position();
    const float dx = camera->x - at.x;
    const float dy = camera->y - at.y;
    // Set after a possible play, so a new sound gets its volume in the same frame.
    source_->setVolume(volumeForDistance(std::sqrt(dx * dx + dy * dy)));
}

void AnimationStartSound::playNow() {
    ++playedTimes_;
    sinceLastTime_ = 0.0f;
    if (sound) source_->playOneShot(*sound);
}

void AnimationStartSoundParameter::onStateEnter(anim::Animator& animator, const anim::AnimatorState& state) {
    // Must precede the base call, which may play at once and asks canPlaySound(), and that needs
    // the animator.
    lastAnimator_ = &animator;
    AnimationStartSound::onStateEnter(animator, state);
}

bool AnimationStartSoundParameter::canPlaySound() const {
    if (!lastAnimator_) return false;
    const float value = lastAnimator_->getFloat(parameterName);
    // Both comparisons include the limit itself.
    return comparison == Comparison::Less ? value <= parameterValue : value >= parameterValue;
}

}  // namespace bw
