#pragma once

#include <memory>
#include <string>
#include <utility>

namespace bw::audio {

// A sound by name; its file is looked up by the audio output that plays it. Clips with the same name are
// the same sound.
class AudioClip {
public:
    explicit AudioClip(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Where a clip may be absent, it is held by pointer; none means no clip.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr clipNamed(std::string name) {
    return std::make_shared<const AudioClip>(std::move(name));
}

}  // namespace bw::audio
