/*
 * Emits sprite particles as child objects, at once or spread over a duration, then moves and fades
 * them every update. A particle past its lifetime has its sprite disabled but keeps its entry, so
 * counting the living means checking for enabled sprites.
 */
#include "platform/render/particle_burst.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw::render {

std::size_t ParticleBurst::aliveParticles() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        particles_, [](const Particle& particle) { return particle.sprite && particle.sprite->enabled(); }));
}

void ParticleBurst::start() {
    particles_.clear();
    elapsed_ = 0.0f;
    emitted_ = 0;
    if (duration <= 0.0f) {
        for (int i = 0; i < count; ++i) emit(i);
    }
}

void ParticleBurst::emit(int index) {
    engine::Random& random = engine::Engine::current().random();
    engine::GameObject* object = engine::GameObject::create("particle_" + std::to_string(index), &gameObject());
    auto* sprite = object->addComponent<SpriteRenderer>();
    sprite->spriteName = spriteName;
    sprite->color = color;
    sprite->size = particleSize;
    if (const auto* own = gameObject().getComponentInParent<SpriteRenderer>()) sprite->layer = own->layer;
    const float angle = random.range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float speed = startSpeed * random.range(0.6f, 1.0f);
    // Birth is the current elapsed time, even if the particle was due earlier in the frame.
    particles_.push_back({sprite, {std::cos(angle) * speed, std::sin(angle) * speed}, elapsed_});
    ++emitted_;
}

void ParticleBurst::update() {
    const float dt = engine::Engine::current().time().deltaTime();
    elapsed_ += dt;
    // Particle i is due at duration * i / count: with 4 over 2 seconds, at 0, 0.5, 1 and 1.5, so a
    // first update reaching 1.2 emits three. emit advances `emitted_`, which ends the loop, and
    // testing the count first avoids dividing by zero.
    while (emitted_ < count && elapsed_ >= duration * static_cast<float>(emitted_) / static_cast<float>(count))
        emit(emitted_);
    for (Particle& particle : particles_) {
        SpriteRenderer* sprite = particle.sprite.get();
        if (!sprite || !sprite->enabled()) continue;
        const float age = elapsed_ - particle.bornAt;
        if (startLifetime <= 0.0f || age >= startLifetime) {
            sprite->setEnabled(false);
            continue;
        }
        // Falls from 1 to 0 and scales both speed and alpha: at age 0.5 of 2 seconds it is 0.75.
        // The check above guarantees a positive lifetime for the division.
        const float life = 1.0f - age / startLifetime;
        engine::Transform& placement = sprite->transform();
        engine::Vector3 position = placement.localPosition();
        position.x += particle.velocity.x * life * dt;
        position.y += particle.velocity.y * life * dt;
        placement.setLocalPosition(position);
        sprite->color.a = color.a * life;
    }
    if (destroyWhenDone && elapsed_ >= totalTime()) engine::destroy(&gameObject());
}

}  // namespace bw::render
