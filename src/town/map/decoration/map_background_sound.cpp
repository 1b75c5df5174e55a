/*
 * Plays looping sounds on a game object while the sound setting is on. Both start and onEnable
 * lead to listen, which subscribes once to setting changes and then applies the current setting,
 * so a change made while disabled is caught up.
 */
#include "town/map/decoration/map_background_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "shell/sound/sound_manager.h"

namespace bw {

void MapBackgroundSound::start() {
    started_ = true;
    listen();
}

void MapBackgroundSound::onEnable() {
    // Before start has run this does nothing; start itself makes the first subscription.
    if (started_) listen();
}

void MapBackgroundSound::onDisable() {
    if (!listening_) return;
    SoundManager::Instance().signalOnSoundChanged.removeListener(listener_);
    listening_ = false;
}

void MapBackgroundSound::listen() {
    if (!listening_) {
        engine::Ref<MapBackgroundSound> self = this;
        listener_ = SoundManager::Instance().signalOnSoundChanged.addListener([self] {
            if (self) self->setSoundOn(SoundManager::isSoundOn());
        });
        listening_ = true;
    }
    setSoundOn(SoundManager::isSoundOn());
}

void MapBackgroundSound::setSoundOn(bool on) {
    if (on == isPlaying_) return;
    isPlaying_ = on;
    if (on) {
        // Sources and clips pair by index, so with two sources and three clips only the third clip
        // gets a new source.
        for (std::size_t i = sources_.size(); i < sounds.size(); ++i) {
            auto* source = gameObject().addComponent<audio::AudioSource>();
            source->setClip(sounds[i]);
            source->setLoop(true);
            sources_.emplace_back(source);
        }
        for (const engine::Ref<audio::AudioSource>& source : sources_) {
            if (source) source->play();
        }
        return;
    }
    for (const engine::Ref<audio::AudioSource>& source : sources_) {
        if (source) source->stop();
    }
}

}  // namespace bw
