#pragma once
// Small building blocks for the sound recipes: a seeded noise source, oscillators, a resonant
// filter and envelopes, all in plain float arithmetic so every run writes the same samples.

#include <cmath>
#include <cstdint>
#include <vector>

namespace sounds {

constexpr float Pi = 3.14159265358979f;

// Mono float samples at one rate.
struct Buffer {
    int rate = 22050;
    std::vector<float> samples;

    Buffer(int sampleRate, float seconds)
        : rate(sampleRate),
          samples(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate)))) {}
    std::size_t Size() const { return samples.size(); }
    float Seconds(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }
    // Adds a value at a sample index, wrapping past the end (seamless loops keep their tails).
    void AddWrapped(std::size_t i, float value) { samples[i % samples.size()] += value; }
};

// xorshift32: the same sequence on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 1u) {}
    // Uniform in [-1, 1].
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

// A phase accumulator, so frequencies may glide without clicks.
class Oscillator {
public:
    explicit Oscillator(int rate) : _rate(static_cast<float>(rate)) {}
    // Advances by one sample at this frequency; returns the phase in [0, 1).
    float Step(float frequency) {
        const float phase = _phase;
        _phase += frequency / _rate;
        _phase -= std::floor(_phase);
        return phase;
    }
    float Sine(float frequency) { return std::sin(2.0f * Pi * Step(frequency)); }
    float Saw(float frequency) { return 2.0f * Step(frequency) - 1.0f; }
    float Square(float frequency) { return Step(frequency) < 0.5f ? 1.0f : -1.0f; }
    float Triangle(float frequency) { return 1.0f - 4.0f * std::fabs(Step(frequency) - 0.5f); }

private:
    float _rate;
    float _phase = 0.0f;
};

// Two-pole resonant band-pass (constant peak gain), for vowel-like formants.
class BandPass {
public:
    BandPass(int rate, float centre, float q) { Tune(rate, centre, q); }
    void Tune(int rate, float centre, float q) {
        const float w = 2.0f * Pi * centre / static_cast<float>(rate);
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        _b0 = alpha / a0;
        _b2 = -alpha / a0;
        _a1 = -2.0f * std::cos(w) / a0;
        _a2 = (1.0f - alpha) / a0;
    }
    float Process(float x) {
        const float y = _b0 * x + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    float _b0 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// One-pole low-pass; `amount` near 0 keeps only the lowest frequencies.
class LowPass {
public:
    explicit LowPass(float amount) : _amount(amount) {}
    float Process(float x) { return _y += _amount * (x - _y); }

private:
    float _amount;
    float _y = 0.0f;
};

// Rises linearly over `attack` seconds, then falls exponentially with time constant `decay`.
inline float Envelope(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// The frequency of a note counted in semitones from A4 (440 Hz).
inline float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// Scales so the loudest sample reaches `peak`, then fades the last few milliseconds.
void Normalise(Buffer& buffer, float peak, bool fadeTail = true);

} // namespace sounds
