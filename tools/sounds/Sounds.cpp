#include "Sounds.h"

#include <algorithm>

namespace sounds {

void Normalise(Buffer& buffer, float peak, bool fadeTail) {
    float loudest = 0.0f;
    for (float s : buffer.samples)
        loudest = std::max(loudest, std::fabs(s));
    if (loudest > 0.0f)
        for (float& s : buffer.samples)
            s *= peak / loudest;
    if (!fadeTail) return;
    const std::size_t fade = std::min(buffer.Size(), static_cast<std::size_t>(buffer.rate / 200)); // 5 ms
    for (std::size_t i = 0; i < fade; ++i)
        buffer.samples[buffer.Size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

namespace {

constexpr int Rate = 22050;

// Smooth in over `in` seconds and out over the last `out` seconds of `length`.
float Window(float t, float length, float in, float out) {
    auto smooth = [](float x) {
        x = std::clamp(x, 0.0f, 1.0f);
        return x * x * (3.0f - 2.0f * x);
    };
    return smooth(t / in) * smooth((length - t) / out);
}

// A cat's call: a buzzy glottal tone through two moving formants.
// pitch(x) and vowel(x) take the position in the call (0..1); vowel 0 is "m/i", 1 is "a/o".
template <class Pitch, class Vowel> Buffer Call(float seconds, std::uint32_t seed, Pitch pitch, Vowel vowel) {
    Buffer b(Rate, seconds);
    Oscillator voice(Rate), vibrato(Rate);
    Noise breath(seed);
    BandPass first(Rate, 800.0f, 6.0f), second(Rate, 1800.0f, 8.0f);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i), x = t / seconds;
        const float f = pitch(x) * (1.0f + 0.012f * vibrato.Sine(5.5f));
        const float source = voice.Saw(f) + 0.08f * breath.Next();
        const float v = vowel(x);
        first.Tune(Rate, 650.0f + 450.0f * v, 6.0f);
        second.Tune(Rate, 2100.0f - 500.0f * v, 8.0f);
        b.samples[i] = (first.Process(source) + 0.6f * second.Process(source)) *
                       Window(t, seconds, 0.04f, 0.25f * seconds);
    }
    Normalise(b, 0.7f);
    return b;
}

Buffer Step(std::uint32_t seed, float tone) {
    Buffer b(Rate, 0.09f);
    Noise noise(seed);
    LowPass soft(0.18f);
    Oscillator thump(Rate);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i);
        b.samples[i] = soft.Process(noise.Next()) * Envelope(t, 0.003f, 0.016f) +
                       0.5f * thump.Sine(tone) * Envelope(t, 0.002f, 0.02f);
    }
    Normalise(b, 0.5f);
    return b;
}

Buffer Landing(std::uint32_t seed, float from, float to) {
    Buffer b(Rate, 0.22f);
    Noise noise(seed);
    LowPass soft(0.08f);
    Oscillator body(Rate);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i), x = t / 0.22f;
        b.samples[i] = body.Sine(from + (to - from) * x) * Envelope(t, 0.004f, 0.06f) +
                       0.8f * soft.Process(noise.Next()) * Envelope(t, 0.002f, 0.035f);
    }
    Normalise(b, 0.6f);
    return b;
}

Buffer Step01() {
    return Step(11, 120.0f);
}
Buffer Step02() {
    return Step(12, 105.0f);
}
Buffer Landing01() {
    return Landing(21, 150.0f, 55.0f);
}
Buffer Landing02() {
    return Landing(22, 130.0f, 50.0f);
}

// "Mrrp!": a short call that rises, for a jump.
Buffer Jump01() {
    return Call(
        0.22f, 31, [](float x) { return 480.0f + 420.0f * x; },
        [](float x) { return std::min(1.0f, 2.0f * x); });
}
Buffer Jump02() {
    return Call(
        0.2f, 32, [](float x) { return 520.0f + 360.0f * x * x; }, [](float x) { return 0.3f + 0.7f * x; });
}

// "Prrt": a rolled trill for a step along the lane.
Buffer Move01() {
    Buffer b = Call(
        0.26f, 41, [](float x) { return 430.0f + 60.0f * x; }, [](float) { return 0.4f; });
    Oscillator roll(Rate);
    for (float& s : b.samples)
        s *= 0.55f + 0.45f * roll.Sine(28.0f);
    Normalise(b, 0.6f);
    return b;
}

Buffer Meow01() {
    return Call(
        0.55f, 51,
        [](float x) { return 560.0f + 260.0f * std::sin(Pi * std::min(1.0f, 1.4f * x)) - 80.0f * x; },
        [](float x) { return std::sin(Pi * x); });
}
Buffer Meow02() {
    return Call(
        0.42f, 52, [](float x) { return 680.0f + 180.0f * std::sin(Pi * x) - 150.0f * x; },
        [](float x) { return std::sin(Pi * std::min(1.0f, 1.2f * x)); });
}

// Breathing in and out through a slow rumble of pulses.
Buffer Purr01() {
    const float seconds = 1.3f;
    Buffer b(Rate, seconds);
    Noise noise(61);
    LowPass body(0.05f), air(0.3f);
    Oscillator pulse(Rate);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i);
        const bool inhale = t < seconds * 0.45f;
        const float rate = inhale ? 23.0f : 27.0f;
        const float beat = std::pow(std::max(0.0f, pulse.Sine(rate)), 3.0f);
        const float breath = inhale ? Window(t, seconds * 0.45f, 0.1f, 0.12f)
                                    : Window(t - seconds * 0.5f, seconds * 0.5f, 0.08f, 0.2f);
        b.samples[i] =
            (body.Process(noise.Next()) * 3.0f + 0.15f * air.Process(noise.Next())) * beat * breath;
    }
    Normalise(b, 0.6f);
    return b;
}

// Two bright notes, rising: a pickup.
Buffer Coin() {
    Buffer b(Rate, 0.35f);
    Oscillator tone(Rate), shine(Rate);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i);
        const bool second = t >= 0.075f;
        const float f = second ? Note(19) : Note(14); // E6 after B5
        const float start = second ? 0.075f : 0.0f;
        b.samples[i] = (0.7f * tone.Square(f) * 0.3f + 0.7f * shine.Sine(2.0f * f) * 0.3f) *
                       Envelope(t - start, 0.002f, second ? 0.09f : 0.05f);
    }
    Normalise(b, 0.5f);
    return b;
}

Buffer Rumble(std::uint32_t seed, float tone) {
    const float seconds = 2.2f;
    Buffer b(Rate, seconds);
    Noise noise(seed), wobble(seed + 7);
    LowPass deep(0.02f), deeper(0.03f), drift(0.0005f);
    Oscillator hum(Rate);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i);
        const float grain = deeper.Process(deep.Process(noise.Next())) * 12.0f;
        const float sway = 0.6f + 0.4f * drift.Process(wobble.Next()) * 40.0f;
        b.samples[i] = (grain + 0.5f * hum.Sine(tone)) * sway * Window(t, seconds, 0.25f, 0.9f);
    }
    Normalise(b, 0.8f);
    return b;
}

Buffer Rumble01() {
    return Rumble(71, 38.0f);
}
Buffer Rumble02() {
    return Rumble(72, 44.0f);
}

// Lub-dub.
Buffer Heartbeat() {
    Buffer b(Rate, 0.7f);
    Oscillator lub(Rate), dub(Rate);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i);
        b.samples[i] = lub.Sine(55.0f - 10.0f * t) * Envelope(t, 0.008f, 0.06f) +
                       0.7f * dub.Sine(68.0f) * Envelope(t - 0.2f, 0.006f, 0.05f);
    }
    Normalise(b, 0.9f);
    return b;
}

// Stutters of crushed noise and buzzing squares.
Buffer Glitch() {
    Buffer b(Rate, 0.5f);
    Noise noise(81), choice(82);
    Oscillator buzz(Rate);
    std::size_t i = 0;
    while (i < b.Size()) {
        const float pick = choice.Next();
        const std::size_t length = static_cast<std::size_t>((0.02f + 0.015f * (choice.Next() + 1.0f)) * Rate);
        const float f = 200.0f + 900.0f * (choice.Next() + 1.0f);
        const int hold = 2 + static_cast<int>(4.0f * (choice.Next() + 1.0f));
        float held = 0.0f;
        for (std::size_t k = 0; k < length && i < b.Size(); ++k, ++i) {
            if (k % static_cast<std::size_t>(hold) == 0) held = std::round(noise.Next() * 4.0f) / 4.0f;
            if (pick < -0.3f)
                b.samples[i] = held;
            else if (pick < 0.5f)
                b.samples[i] = 0.6f * buzz.Square(f);
            else
                b.samples[i] = 0.0f;
        }
    }
    Normalise(b, 0.5f);
    return b;
}

// A soft plucked note added into a loop, its tail wrapping to the start.
void Pluck(Buffer& b, float start, float frequency, float level, float decay) {
    Oscillator tone(b.rate);
    const std::size_t first = static_cast<std::size_t>(start * static_cast<float>(b.rate));
    const std::size_t length = static_cast<std::size_t>(decay * 6.0f * static_cast<float>(b.rate));
    for (std::size_t k = 0; k < length; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(b.rate);
        b.AddWrapped(first + k, level * tone.Triangle(frequency) * Envelope(t, 0.006f, decay));
    }
}

// Calm: an A minor arpeggio over a steady low drone; 4 beats at 75 per minute.
Buffer CaveLoop() {
    const float beat = 0.8f;
    Buffer b(Rate, 4 * beat);
    const int notes[] = {-12, -9, -5, 0, 3, 0, -5, -9}; // A3 C4 E4 A4 C5 A4 E4 C4
    for (int n = 0; n < 8; ++n)
        Pluck(b, n * beat / 2, Note(notes[n]), 0.35f, 0.35f);
    Oscillator low(Rate), fifth(Rate), breathe(Rate);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        // One slow swell per loop, so the drone meets itself at the seam.
        const float swell = 0.75f + 0.25f * breathe.Sine(1.0f / (4 * beat));
        b.samples[i] += swell * (0.12f * low.Sine(Note(-36)) + 0.07f * fifth.Sine(Note(-29)));
    }
    Normalise(b, 0.6f, false);
    return b;
}

// Running: bass eighths, a square arpeggio, kick and hat; 4 beats at 120 per minute.
Buffer RunLoop() {
    const float beat = 0.5f;
    Buffer b(Rate, 4 * beat);
    const int bass[] = {-29, -29, -26, -26, -24, -24, -26, -31}; // E2 E2 G2 G2 A2 A2 G2 D2
    for (int n = 0; n < 8; ++n)
        Pluck(b, n * beat / 2, Note(bass[n]), 0.5f, 0.12f);
    const int lead[] = {-5, -2, 0, 3, 0, -2, -5, -7, -5, -2, 0, 5, 3, 0, -2, -5};
    Oscillator square(Rate);
    LowPass mellow(0.25f);
    Noise noise(91);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i);
        const float sixteenth = beat / 4;
        const int n = static_cast<int>(t / sixteenth) % 16;
        const float within = t - static_cast<float>(static_cast<int>(t / sixteenth)) * sixteenth;
        float sample = 0.12f * mellow.Process(square.Square(Note(lead[n]))) * Envelope(within, 0.004f, 0.07f);
        const float inBeat = std::fmod(t, beat);
        sample += 0.6f * std::sin(2.0f * Pi * (60.0f - 40.0f * std::min(1.0f, inBeat * 10.0f)) * inBeat) *
                  Envelope(inBeat, 0.002f, 0.05f);
        const float offBeat = std::fmod(t + beat / 2, beat);
        sample += 0.08f * noise.Next() * Envelope(offBeat, 0.001f, 0.015f);
        b.samples[i] += sample;
    }
    Normalise(b, 0.65f, false);
    return b;
}

// Falling away: a long glide down with a wobble.
Buffer DeathFall() {
    const float seconds = 1.0f;
    Buffer b(Rate, seconds);
    Oscillator tone(Rate), wobble(Rate);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i), x = t / seconds;
        const float f = 880.0f * std::pow(0.125f, x) * (1.0f + 0.03f * wobble.Sine(7.0f));
        b.samples[i] = (0.6f * tone.Triangle(f)) * Window(t, seconds, 0.01f, 0.35f);
    }
    Normalise(b, 0.6f);
    return b;
}

// Out of breath: three sagging notes and a long low one.
Buffer DeathStamina() {
    const float seconds = 1.5f;
    Buffer b(Rate, seconds);
    Oscillator tone(Rate), wobble(Rate);
    BandPass wah(Rate, 600.0f, 2.0f);
    const float starts[] = {0.0f, 0.25f, 0.5f, 0.75f};
    const int notes[] = {-5, -6, -7, -8}; // E4 D#4 D4 C#4
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i);
        int n = 0;
        while (n < 3 && t >= starts[n + 1])
            ++n;
        const float within = t - starts[n];
        const float f = Note(notes[n]) * (n == 3 ? 1.0f + 0.02f * wobble.Sine(5.0f) : 1.0f);
        wah.Tune(Rate, 500.0f + 700.0f * std::min(1.0f, within * 4.0f), 2.0f);
        const float level =
            n == 3 ? Window(within, seconds - 0.75f, 0.02f, 0.5f) : Window(within, 0.25f, 0.02f, 0.08f);
        b.samples[i] = wah.Process(tone.Saw(f)) * level;
    }
    Normalise(b, 0.6f);
    return b;
}

// The death screen's sting: a soft minor chord that sinks a little and fades, under the cat's cry.
Buffer DeathSting(const int (&notes)[3], float sink) {
    const float seconds = 2.0f;
    Buffer b(Rate, seconds);
    Oscillator voices[3] = {Oscillator(Rate), Oscillator(Rate), Oscillator(Rate)};
    Oscillator shimmer(Rate);
    for (std::size_t i = 0; i < b.Size(); ++i) {
        const float t = b.Seconds(i), x = t / seconds;
        const float bend = std::pow(sink, x);
        float sum = 0.0f;
        for (int v = 0; v < 3; ++v)
            sum += voices[v].Triangle(Note(notes[v]) * bend * (1.0f + 0.004f * shimmer.Sine(4.0f + v)));
        b.samples[i] = sum * Window(t, seconds, 0.04f, 1.2f);
    }
    Normalise(b, 0.5f);
    return b;
}
Buffer DeathSting01() {
    const int notes[3] = {-9, -6, -2}; // C4 D#4 G4
    return DeathSting(notes, 0.94f);
}
Buffer DeathSting02() {
    const int notes[3] = {-11, -7, -4}; // A#3 D4 F4
    return DeathSting(notes, 0.9f);
}

} // namespace

const std::vector<Recipe>& WavRecipes() {
    static const std::vector<Recipe> recipes = {
        {"Player/Movement/Step_01.wav", Step01},
        {"Player/Movement/Step_02.wav", Step02},
        {"Player/Movement/Landing_01.wav", Landing01},
        {"Player/Movement/Landing_02.wav", Landing02},
        {"Player/Action/Jump_01.wav", Jump01},
        {"Player/Action/Jump_02.wav", Jump02},
        {"Player/Action/Move_01.wav", Move01},
        {"Player/Voice/Meow_01.wav", Meow01},
        {"Player/Voice/Meow_02.wav", Meow02},
        {"Player/Voice/Purr_01.wav", Purr01},
        {"Effects/Coin.wav", Coin},
        {"Effects/Rumble_01.wav", Rumble01},
        {"Effects/Rumble_02.wav", Rumble02},
        {"Effects/Heartbeat.wav", Heartbeat},
        {"Effects/Glitch.wav", Glitch},
        {"Effects/Death_Fall.wav", DeathFall},
        {"Effects/Death_Stamina.wav", DeathStamina},
        {"Effects/Death_Sting_01.wav", DeathSting01},
        {"Effects/Death_Sting_02.wav", DeathSting02},
        {"Music/Cave_Loop.wav", CaveLoop},
        {"Music/Run_Loop.wav", RunLoop},
    };
    return recipes;
}

// "Mrrow?": a call that dips and asks.
Buffer FallbackVoice() {
    return Call(
        0.7f, 101,
        [](float x) {
            return 520.0f - 120.0f * std::sin(Pi * std::min(1.0f, 1.6f * x)) + 420.0f * x * x * x;
        },
        [](float x) { return std::sin(Pi * std::min(1.0f, 1.3f * x)); });
}

Buffer TestTone() {
    Buffer b(Rate, 0.25f);
    Oscillator tone(Rate);
    for (std::size_t i = 0; i < b.Size(); ++i)
        b.samples[i] = 0.5f * tone.Sine(440.0f);
    return b;
}

} // namespace sounds
