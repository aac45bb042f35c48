// Writes the game's small sounds. The outputs are committed, so the build never runs this;
// run it after changing a recipe:
//   cave-paws-sounds content/assets/Audio                          # every WAV
//   cave-paws-sounds content/assets/Audio tests/engine/audio/data  # also the encoded files
// Encoded files need Debian's encoders on PATH: `lame` for the fallback voice (MP3) and
// `oggenc` (vorbis-tools) for the decoder tests' Ogg file; without them they are skipped.

#include "Music.h"
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// 16-bit mono PCM with the plain 44-byte header.
bool WriteWav(const fs::path& file, const sounds::Buffer& buffer) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(buffer.Size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, static_cast<std::uint32_t>(buffer.rate));
    Put32(out, static_cast<std::uint32_t>(buffer.rate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : buffer.samples) {
        const long q = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return static_cast<bool>(out);
}

bool HasTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Encodes through a temporary WAV with an external encoder; false when it is missing or fails.
bool Encode(const char* tool, const std::string& options, const sounds::Buffer& buffer,
            const fs::path& output) {
    if (!HasTool(tool)) {
        std::printf("skipped %s: %s is not installed\n", output.string().c_str(), tool);
        return true;
    }
    const fs::path temporary =
        fs::temp_directory_path() / ("cave-paws-sounds-" + output.filename().string() + ".wav");
    if (!WriteWav(temporary, buffer)) return false;
    fs::create_directories(output.parent_path());
    const std::string command = std::string(tool) + " " + options + " " + Quoted(temporary) + " " +
                                (std::string(tool) == "oggenc" ? "-o " : "") + Quoted(output);
    const bool ok = std::system(command.c_str()) == 0;
    fs::remove(temporary);
    if (ok) std::printf("wrote %s\n", output.string().c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s AUDIO_FOLDER [TEST_DATA_FOLDER]\n", argv[0]);
        return 2;
    }
    const fs::path audio = argv[1];
    std::vector<sounds::Recipe> recipes = sounds::WavRecipes();
    recipes.insert(recipes.end(), sounds::MusicRecipes().begin(), sounds::MusicRecipes().end());
    for (const sounds::Recipe& recipe : recipes) {
        if (!WriteWav(audio / recipe.path, recipe.make())) {
            std::fprintf(stderr, "cannot write %s\n", (audio / recipe.path).string().c_str());
            return 1;
        }
    }
    std::printf("wrote %zu sounds to %s\n", recipes.size(), audio.string().c_str());
    if (argc < 3) return 0;

    // Mono MPEG-2 layer III at 56 kbit/s: below that a frame is too small for the encoder's
    // note of its delay and padding, and the decoded clip would come out longer than the voice.
    bool ok =
        Encode("lame", "--quiet -m m -b 56", sounds::FallbackVoice(), audio / "Player" / "Test_Voice.mp3");
    // A fixed stream serial: oggenc picks a random one otherwise, and the file would change each run.
    ok =
        Encode("oggenc", "--quiet -q 0 --serial 1", sounds::TestTone(), fs::path(argv[2]) / "Tone.ogg") && ok;
    return ok ? 0 : 1;
}
