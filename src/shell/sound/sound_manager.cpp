/*
 * Keeps one manager object across scenes and sends music to its own looping source, effects to the
 * widget toolkit's player. Instance() builds the object on demand and runs init(), which creates
 * the music source and reads the stored switches. A changed switch updates its field first, then
 * the stored value, then the player.
 */
#include "shell/sound/sound_manager.h"

#include "core/storage/key_value.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_sound.h"

#include <string>

namespace bw {

SoundManager& SoundManager::Instance() {
    if (SoundManager* manager = instance_.get()) return *manager;
    engine::GameObject* object = engine::GameObject::create(std::string(kObjectName));
    object->dontDestroyOnLoad();
    SoundManager* manager = object->addComponent<SoundManager>();
    // Set before init(), so that a call to Instance() from within it would find this object
    // instead of building a second one.
    instance_ = manager;
    manager->init();
    return *manager;
}

void SoundManager::init() {
    audio::AudioSource* source = gameObject().addComponent<audio::AudioSource>();
    source->setLoop(true);
    musicSource = source;
    isMusicOn_ = KeyValue::readInt(MUSIC_STATE, 1) > 0;
    isSoundOn_ = KeyValue::readInt(SOUND_STATE, 1) > 0;
    ui::UiSound::setEnabled(isSoundOn_);
}

audio::AudioSource* SoundManager::music() const {
    return musicSource.get();
}

void SoundManager::set_isMusicOn(bool on) {
    if (on == isMusicOn_) return;
    isMusicOn_ = on;
    KeyValue::writeInt(MUSIC_STATE, on ? 1 : 0);
    if (on) {
        turnOnMusic();
    } else {
        turnOffMusic();
    }
}

void SoundManager::set_isSoundOn(bool on) {
    if (on == isSoundOn_) return;
    isSoundOn_ = on;
    KeyValue::writeInt(SOUND_STATE, on ? 1 : 0);
    ui::UiSound::setEnabled(on);
    signalOnSoundChanged.invoke();
}

void SoundManager::turnOnMusic() {
    audio::AudioSource* source = music();
    if (source && !source->isPlaying() && source->clip()) source->play();
}

void SoundManager::turnOffMusic() {
    if (audio::AudioSource* source = music()) source->stop();
}

void SoundManager::_playBackgroundMusic(const audio::AudioClipPtr& clip) {
    audio::AudioSource* source = music();
    if (!source) return;
    if (source->clip() && clip && source->clip()->name() == clip->name()) return;
    source->setClip(clip);
    // The clip is set even while music is off, so turnOnMusic() can start it later.
    if (isMusicOn_) source->play();
}

void SoundManager::_pauseBackgroundMusic() {
    if (audio::AudioSource* source = music()) {
        source->stop();
        // Otherwise the name test in _playBackgroundMusic() would ignore a request for the same
        // track.
        source->setClip(nullptr);
    }
}

void SoundManager::_playEffect(const audio::AudioClipPtr& clip) {
    if (isSoundOn_) ui::UiSound::play(clip);
}

void SoundManager::_playEffectOnce(const audio::AudioClipPtr& clip, int miliseconds) {
    // The switch is tested first, so a request made while effects are off is not recorded as a
    // play.
    if (isSoundOn_ && shouldPlay(clip, miliseconds)) ui::UiSound::play(clip);
}

// With a window of 200 and a last play at 10.0 s, a request at 10.1 s is refused and one at 10.3 s
// passes. A refusal keeps the stored time, so repeated requests do not extend the window.
bool SoundManager::shouldPlay(const audio::AudioClipPtr& clip, int miliseconds) {
    if (!clip) return false;
    const double now = engine::Engine::current().time().realtimeSinceStartup();
    const auto last = LastPlayed.find(clip->name());
    // A clip that has not played yet is not held back, however soon after start-up it is asked for.
    if (last != LastPlayed.end() && now - last->second <= miliseconds * 0.001) return false;
    LastPlayed[clip->name()] = now;
    return true;
}

}  // namespace bw
