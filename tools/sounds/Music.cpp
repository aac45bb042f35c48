#include "Music.h"

#include <array>
#include <cmath>

namespace sounds {
namespace {

constexpr int Rate = 8000;

float Midi(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// One tune: its tempo, its chords (root and two more notes, as MIDI numbers), its scale for the
// melody and how busy each voice is.
struct Tune {
    float bpm;
    int bars;
    std::vector<std::array<int, 3>> chords; // one per bar, repeating
    std::vector<int> scale;
    std::vector<int> melody; // scale steps, one per eighth; -1 rests
    float arpeggio;          // 0 off .. 1 loud
    float percussion;        // 0 off .. 1 loud
    float pad;
    std::uint32_t seed;
};

// A plucked note: a quick rise, then an exponential fall.
float Pluck(float t, float decay) {
    return t < 0.0f ? 0.0f : std::min(t * 200.0f, 1.0f) * std::exp(-t * decay);
}

Buffer Compose(const Tune& p) {
    const float beat = 60.0f / p.bpm;
    const float bar = beat * 4.0f;
    Buffer out(Rate, bar * static_cast<float>(p.bars));
    Noise noise(p.seed);
    LowPass hatFilter(0.6f);
    const std::size_t n = out.Size();
    for (std::size_t i = 0; i < n; ++i) {
        const float t = out.Seconds(i);
        const int barIndex = static_cast<int>(t / bar);
        const float inBar = t - static_cast<float>(barIndex) * bar;
        const auto& chord = p.chords[static_cast<std::size_t>(barIndex) % p.chords.size()];
        float s = 0.0f;

        // Pad: the chord held, softly swelling within each bar.
        const float swell = 0.6f + 0.4f * std::sin(3.14159f * inBar / bar);
        for (int k = 0; k < 3; ++k) {
            const float f = Midi(chord[k]);
            s += p.pad * swell * 0.06f *
                 (std::sin(2.0f * 3.14159f * f * t) + 0.3f * std::sin(2.0f * 3.14159f * 2.0f * f * t));
        }
        // Bass: the root on beats one and three, an octave and a half below.
        const float bassBeat = std::fmod(inBar, beat * 2.0f);
        const float bassF = Midi(chord[0] - 24);
        s += 0.22f * Pluck(bassBeat, 3.0f) * std::sin(2.0f * 3.14159f * bassF * t);

        // Arpeggio: chord notes up and down in sixteenths, an octave up.
        if (p.arpeggio > 0.0f) {
            const float sixteenth = beat / 4.0f;
            const int step = static_cast<int>(inBar / sixteenth);
            static constexpr int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
            const float f = Midi(chord[static_cast<std::size_t>(order[step % 8])] + 12);
            const float local = std::fmod(inBar, sixteenth);
            const float phase = std::fmod(f * t, 1.0f);
            const float triangle = 1.0f - 4.0f * std::fabs(phase - 0.5f);
            s += p.arpeggio * 0.08f * Pluck(local, 14.0f) * triangle;
        }
        // Melody: a music-box tone on eighths, following the written line.
        {
            const float eighth = beat / 2.0f;
            const std::size_t index = static_cast<std::size_t>(t / eighth);
            const int degree = p.melody[index % p.melody.size()];
            if (degree >= 0) {
                const int octave = degree / static_cast<int>(p.scale.size());
                const int note = p.scale[static_cast<std::size_t>(degree) % p.scale.size()] + 12 * octave;
                const float f = Midi(note);
                const float local = t - static_cast<float>(index) * eighth;
                const float e = Pluck(local, 5.0f);
                s += 0.16f * e *
                     (std::sin(2.0f * 3.14159f * f * t) + 0.25f * std::sin(2.0f * 3.14159f * 3.0f * f * t));
            }
        }
        // Percussion: a soft kick on every beat and brushed hats on the off-beats.
        const float hiss = hatFilter.Process(noise.Next());
        if (p.percussion > 0.0f) {
            const float inBeat = std::fmod(inBar, beat);
            const float kickF = 50.0f + 90.0f * std::exp(-inBeat * 30.0f);
            s += p.percussion * 0.3f * Pluck(inBeat, 18.0f) * std::sin(2.0f * 3.14159f * kickF * inBeat);
            const float off = std::fmod(inBar + beat * 0.5f, beat);
            s += p.percussion * 0.05f * Pluck(off, 40.0f) * (noise.Next() - hiss);
        }
        out.samples[i] = s;
    }
    // The loop point: a few milliseconds of fade at both ends so the seam does not click.
    const std::size_t edge = Rate / 100;
    for (std::size_t i = 0; i < edge && i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(edge);
        out.samples[i] *= k;
        out.samples[n - 1 - i] *= k;
    }
    return out;
}

// C major pentatonic from middle C upwards.
const std::vector<int> Pentatonic{60, 62, 64, 67, 69};
// A minor pentatonic for the deeper tunnels.
const std::vector<int> MinorPentatonic{57, 60, 62, 64, 67};

Buffer Wander() {
    // Wandering through the cave: unhurried, warm, a lullaby over F - C - Am - G.
    return Compose({84.0f,
                    12,
                    {{53, 57, 60}, {48, 52, 55}, {57, 60, 64}, {55, 59, 62}},
                    Pentatonic,
                    {4, -1, 3, 2, 3, -1, -1, -1, 2, -1, 1, 0,  1, -1, -1, -1,
                     0, 1,  2, 4, 3, -1, 2,  -1, 1, -1, 2, -1, 0, -1, -1, -1},
                    0.4f,
                    0.0f,
                    1.0f,
                    11u});
}

Buffer HomeZone() {
    // The cave home: a music box over C - Am - F - G, brighter, with a gentle arpeggio.
    return Compose({96.0f,
                    14,
                    {{48, 52, 55}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}},
                    Pentatonic,
                    {0, 2, 4, 5, 4, -1, 2, -1, 3, 2, 1, -1, 0, -1, -1, -1,
                     5, 4, 3, 4, 2, -1, 1, -1, 0, 1, 2, -1, 1, -1, -1, -1},
                    0.8f,
                    0.25f,
                    0.7f,
                    23u});
}

Buffer PathZone() {
    // The run: a driving beat over Am - F - C - G in the minor scale.
    return Compose({126.0f,
                    18,
                    {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}},
                    MinorPentatonic,
                    {5, 5, 7, 5, 8, 7, 5, 4,  5, -1, 4, 3, 2, -1, 0, -1,
                     5, 5, 7, 9, 8, 7, 5, -1, 4, 5,  4, 3, 2, 3,  0, -1},
                    0.9f,
                    1.0f,
                    0.5f,
                    37u});
}

} // namespace

const std::vector<Recipe>& MusicRecipes() {
    static const std::vector<Recipe> recipes{
        {"Music/Wander_Theme.wav", Wander},
        {"Music/Home_Zone.wav", HomeZone},
        {"Music/Path_Zone.wav", PathZone},
    };
    return recipes;
}

} // namespace sounds
