/*
 * Simulates and draws small sprites in the space of their object. Play empties the list and emits
 * the burst, OnUpdate then moves the living, removes the finished and emits at the steady rate,
 * and Draw turns what is left into one list of quads. Size and alpha over a particle's life are
 * not stored: Draw works them out from its age and lifetime.
 */
#include "engine/render/sprite/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace Vorn {

namespace {

// Fractions of a particle's life.
constexpr float Growing = 0.2F;
// A particle that lives 2 seconds reaches full size at 0.4 seconds and starts to fade at 1.2.
constexpr float Fading = 0.4F;

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("sprite", &ParticleSystem::_sprite)
        .Field("colors", &ParticleSystem::_colors)
        .Field("playOnEnable", &ParticleSystem::_playOnEnable)
        .Field("burst", &ParticleSystem::_burst)
        .Field("rate", &ParticleSystem::_rate)
        .Field("area", &ParticleSystem::_area)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("size", &ParticleSystem::_size)
        .Field("speed", &ParticleSystem::_speed)
        .Field("direction", &ParticleSystem::_direction)
        .Field("spin", &ParticleSystem::_spin)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("startRotation", &ParticleSystem::_startRotation)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

// With a rate of 0 only the burst appears, and IsPlaying stays true until its last particle has
// gone.
void ParticleSystem::Play() {
    _particles.clear();
    _emitting = _rate > 0;
    _due = 0;
    for (int i = 0; i < _burst; ++i) Emit();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    _particles.clear();
}

void ParticleSystem::OnUpdate() {
    const float seconds = Time::Delta();
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // The velocity goes first, so that the step in position already includes this frame's
        // gravity.
        particle.velocity += _gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // This keeps each age below its lifetime for Draw. It comes before the emission, so new
    // particles are first drawn at age 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) return;
    // What is left in _due carries over to the next frame: at a rate of 10, a frame of 0.25
    // seconds emits two particles and keeps 0.5.
    for (_due += _rate * seconds; _due >= 1; --_due) Emit();
}

void ParticleSystem::Emit() {
    // One draw to a statement keeps the order of the random numbers the same with every compiler.
    Particle particle{.angle = -_startRotation};
    particle.position.x = _area.x * (Random::Value() - 0.5F);
    particle.position.y = _area.y * (Random::Value() - 0.5F);
    particle.velocity = Heading(glm::radians(Within(_direction)));
    particle.velocity *= Within(_speed);
    particle.size = Within(_size);
    particle.spin = glm::radians(Within(_spin));
    particle.lifetime = Within(_lifetime);
    if (!_colors.empty()) particle.color = _colors[Random::Index(_colors.size())];
    // Draw divides by the lifetime, so a particle without one is not added.
    if (particle.lifetime > 0) _particles.push_back(particle);
}

void ParticleSystem::Draw(Painter& painter) {
    const Color tint = Tint();
    const float aspect = _sprite ? _sprite->Size().y / _sprite->Size().x : 1;
    std::vector<Quad> quads;
    quads.reserve(_particles.size());
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        // The particle's size is its width; the height follows from the sprite's proportions.
        const Vec2 half = Vec2(0.5F, 0.5F * aspect) * particle.size * std::min(life / Growing, 1.0F);
        const Color color = particle.color * tint * Color::White().WithAlpha(std::min((1 - life) / Fading, 1.0F));
        const Vec2 right = Heading(particle.angle);
        Quad& quad = quads.emplace_back(Quad::Of(Rect::Between(-half, half), color));
        for (Vec2& corner : quad.corners) {
            // Turns the corner by the particle's angle: `right` is the turned x axis, and the
            // vector beside it, a quarter turn further, the y axis.
            corner = particle.position + right * corner.x + Vec2(-right.y, right.x) * corner.y;
        }
    }
    painter.Draw(_sprite.get(), Object().WorldMatrix(), quads);
}

}  // namespace Vorn
