// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the splash's two sound effects, so anyone can change and
// regenerate them: a gunshot (a noise crack over a falling low thump, with a
// short room tail) and spent shells dropping on a hard floor (small brass tubes
// that ring and bounce). Output: 16-bit mono PCM WAVE at 44.1 kHz. The noise
// comes from a fixed-seed generator, so every build makes the same files.
//
// Usage: soundsynth <output folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr double Pi = std::numbers::pi;

class Noise
{
public:
    explicit Noise(std::uint32_t seed)
        : m_state(seed)
    {
    }
    // Uniform in [-1, 1).
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 23) - 1.0;
    }

private:
    std::uint32_t m_state;
};

using Samples = std::vector<double>;

int frames(double seconds)
{
    return int(seconds * Rate);
}

// Scales the loudest sample to the given peak (in full scale) and fades the end.
void finish(Samples &s, double peak)
{
    double loudest = 0;
    for (double v : s)
        loudest = std::max(loudest, std::abs(v));
    if (loudest > 0)
        for (double &v : s)
            v *= peak / loudest;
    const int fade = std::min<int>(frames(0.02), int(s.size()));
    for (int i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= double(i) / fade;
}

Samples gunshot()
{
    Samples s(frames(0.34));
    Noise noise(0x5eed1);
    double low = 0; // one-pole low-pass state: the crack darkens as it dies away
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / Rate;
        const double attack = std::min(1.0, t / 0.0008);
        const double cutoff = 9000.0 * std::exp(-t / 0.03) + 700.0;
        const double a = 1.0 - std::exp(-2 * Pi * cutoff / Rate);
        low += a * (noise.next() - low);
        const double crack = low * (std::exp(-t / 0.035) + 0.18 * std::exp(-t / 0.11));
        phase += 2 * Pi * (45.0 + 110.0 * std::exp(-t / 0.025)) / Rate;
        const double thump = 0.9 * std::sin(phase) * std::exp(-t / 0.06);
        s[i] = std::tanh(1.8 * attack * (crack * 1.6 + thump));
    }
    finish(s, 0.89);
    return s;
}

// One shell striking the floor: a few inharmonic partials of a small metal
// tube and a tick of noise, louder and brighter for a harder strike.
void strike(Samples &s, double at, double strength, double pitch, Noise &noise)
{
    static constexpr double Ratios[] = {1.0, 2.76, 5.40, 8.93};
    static constexpr double Decays[] = {0.16, 0.09, 0.05, 0.03};
    const int start = frames(at);
    const int length = frames(0.4);
    for (int i = 0; i < length && start + i < int(s.size()); ++i) {
        const double t = double(i) / Rate;
        double ring = 0;
        for (int k = 0; k < 4; ++k)
            ring += std::sin(2 * Pi * pitch * Ratios[k] * t + k) * std::exp(-t / Decays[k])
                / (1 + k);
        const double tick = noise.next() * std::exp(-t / 0.002);
        s[start + i] += strength * (0.5 * ring + 0.6 * tick);
    }
}

Samples shells()
{
    Samples s(frames(1.5));
    Noise noise(0xb0a7);
    struct Shell
    {
        double dropAt, firstBounce, pitch, strength;
    };
    // Three shells, landing one after another; each bounce is lower and shorter.
    const Shell dropped[]
        = {{0.02, 0.16, 3900, 1.0}, {0.21, 0.13, 4350, 0.8}, {0.47, 0.15, 3600, 0.9}};
    for (const Shell &shell : dropped) {
        double at = shell.dropAt, gap = shell.firstBounce, strength = shell.strength;
        for (int bounce = 0; bounce < 7 && strength > 0.04; ++bounce) {
            const double detune = 1.0 + 0.01 * noise.next();
            strike(s, at, strength, shell.pitch * detune, noise);
            at += gap;
            gap *= 0.62;
            strength *= 0.55;
        }
        // The shell rolls to rest: a quick patter of faint ticks.
        for (int k = 0; k < 10; ++k)
            strike(s, at + 0.018 * k, 0.05 * (1.0 - k / 10.0), shell.pitch * 1.02, noise);
    }
    finish(s, 0.7);
    return s;
}

void put16(std::ofstream &out, std::uint16_t v)
{
    const char bytes[] = {char(v & 0xff), char(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream &out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

bool write(const std::string &path, const Samples &s)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::uint32_t dataBytes = std::uint32_t(s.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // integer PCM
    put16(out, 1); // mono
    put32(out, Rate);
    put32(out, Rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (double v : s)
        put16(out, std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
    return bool(out);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundsynth <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (!write(folder + "/Gunshot5.wav", gunshot()) || !write(folder + "/shells.wav", shells())) {
        std::fprintf(stderr, "soundsynth: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
