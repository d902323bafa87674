#include "bake/sound/Reverb.h"

#include <array>
#include <cmath>

namespace Vorn {
namespace {

/// Until the echo is 60 dB down.
constexpr float RingSeconds = 1.5F;
/// In frames. All are prime, so that the echoes never line up into a pitch.
constexpr std::array<std::size_t, 8> PathLengths{887, 1103, 1361, 1597, 1871, 2203, 2549, 2903};
constexpr float TrebleKept = 0.55F;
/// Follows what lies below about 200 Hz, which would only make the room boom.
constexpr float BassFollow = 0.03F;

/// One way round the room: a delay that loses some level and some treble.
class EchoPath {
public:
    explicit EchoPath(std::size_t frames)
        : _delay(frames), _kept(std::pow(0.001F, static_cast<float>(frames) / (RingSeconds * SoundRate))) {}

    float Heard() const { return _dulled; }

    void Feed(float sample) {
        _dulled += TrebleKept * (_delay[_next] * _kept - _dulled);
        _delay[_next] = sample;
        if (++_next == _delay.size()) _next = 0;
    }

private:
    std::vector<float> _delay;
    float _kept;
    float _dulled = 0;
    std::size_t _next = 0;
};

}  // namespace

void AddReverb(StereoSound& sound, float amount) {
    sound.resize(sound.size() + SoundFrames(RingSeconds), glm::vec2(0));
    std::vector<EchoPath> paths(PathLengths.begin(), PathLengths.end());
    float bass = 0;
    for (glm::vec2& frame : sound) {
        const float middle = (frame.x + frame.y) / 2;
        bass += BassFollow * (middle - bass);

        glm::vec2 echo(0);
        for (std::size_t i = 0; i < paths.size(); ++i) echo[static_cast<int>(i % 2)] += paths[i].Heard();
        // A reflection about the mean scatters each path into all the others and adds no energy.
        const float scattered = 2 * (echo.x + echo.y) / static_cast<float>(paths.size());
        for (EchoPath& path : paths) path.Feed(middle - bass + path.Heard() - scattered);
        frame += echo * (amount / 2);
    }
}

}  // namespace Vorn
