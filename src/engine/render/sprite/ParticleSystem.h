#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/sprite/Sprite.h"

namespace Vorn {

/// Sprites that fly outwards from its object, grow in and fade away. They move with the object and are measured in its
/// units, which inside a canvas are canvas units. Data names the fields below without the underscore; a pair is the
/// range from which each particle draws its value.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts over, with the burst.
    void Play();
    /// Emits no more; the living particles finish.
    void Stop() { _emitting = false; }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    /// The turn that new particles start with: radians, clockwise.
    float StartRotationMultiplier() const { return _startRotation; }
    void SetStartRotationMultiplier(float radians) { _startRotation = radians; }

    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size, angle, spin, lifetime;
        Color color;
        float age = 0;
    };

    void Emit();

    Asset<Sprite> _sprite;
    std::vector<Color> _colors;  // Each particle takes one; white when there is none.
    bool _playOnEnable = true;
    int _burst = 0;   // Particles at the start.
    float _rate = 0;  // Particles a second from then on.
    Vec2 _area;       // The size of the rectangle in which they appear.
    Vec2 _lifetime{1};
    Vec2 _size{32};
    Vec2 _speed;
    Vec2 _direction{0, 360};  // Degrees, anticlockwise from the right.
    Vec2 _spin;               // Degrees a second.
    Vec2 _gravity;            // An acceleration, not a range.
    float _startRotation = 0;

    bool _emitting = false;
    float _due = 0;
    std::vector<Particle> _particles;
};

}  // namespace Vorn
