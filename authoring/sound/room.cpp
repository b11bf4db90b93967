// A feedback delay network: each wall hands what reaches it on to all the others. FluidSynth has a
// reverb too, but that would come before the amplifier.

#include <array>
#include <cmath>

#include "authoring/sound/effects.h"

namespace woodshed::authoring {
namespace {

constexpr Seconds decay_time{0.9};  ///< To fall by 60 dB.
constexpr float treble_kept = 0.55F;

/// In samples. They are primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> distances{743, 977, 1201, 1487, 1753, 2069, 2383, 2741};

/// Gives sound back later, softer and duller.
class Wall {
public:
    explicit Wall(std::size_t distance)
        : m_under_way(distance), m_kept(gain_of(-60 * duration_of(distance) / decay_time)) {}

    float echo() const { return m_echo; }

    void take(float sound) {
        m_under_way[m_place] = sound;
        m_place = m_place + 1 == m_under_way.size() ? 0 : m_place + 1;
        m_echo += treble_kept * (m_kept * m_under_way[m_place] - m_echo);
    }

private:
    Samples m_under_way;
    float m_kept;
    std::size_t m_place = 0;
    float m_echo = 0;
};

}  // namespace

void add_room(Samples& sound, double wetness) {
    constexpr float hum = 1e-15F;  // Keeps silence clear of slow, denormal numbers.
    std::vector<Wall> walls(distances.begin(), distances.end());
    for (float& sample : sound) {
        float echoes = 0;
        for (const Wall& wall : walls) {
            echoes += wall.echo();
        }
        const float scattered = echoes * 2 / distances.size();
        float direct = sample + hum;
        for (Wall& wall : walls) {
            wall.take(direct + wall.echo() - scattered);
            direct = -direct;
        }
        sample += wetness * scattered;
    }
}

}  // namespace woodshed::authoring
