#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "platform/render/geometry.h"

#include <string>
#include <vector>

namespace bw::render {

class SpriteRenderer;

// A one-shot burst of world sprites: at start `count` particles leave the object's origin in random directions
// at `startSpeed` world units per second, slowing down and fading over `startLifetime` seconds. Particles are
// emitted during the first `duration` seconds; the burst is over after duration + start lifetime.
class ParticleBurst : public engine::Component {
public:
    std::string spriteName;  // none: plain quads in `color`
    Color color = Color::white();
    Vec2 particleSize{0.15f, 0.15f};
    int count = 8;
    float duration = 0.1f;
    float startLifetime = 0.5f;
    float startSpeed = 1.2f;
    // The burst's object is destroyed once the burst is over.
    bool destroyWhenDone = false;

    // The seconds after which the burst has nothing left to show.
    float totalTime() const { return duration + startLifetime; }
    std::size_t aliveParticles() const;

protected:
    void start() override;
    void update() override;

private:
    struct Particle {
        engine::Ref<SpriteRenderer> sprite;
        Vec2 velocity;
        float bornAt = 0.0f;
    };
    void emit(int index);

    std::vector<Particle> particles_;
    float elapsed_ = 0.0f;
    int emitted_ = 0;
};

}  // namespace bw::render
