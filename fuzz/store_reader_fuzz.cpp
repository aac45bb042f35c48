// Fuzzes the save-store reader with arbitrary bytes: reading, the conversions a typed read makes
// of each value, and writing the store back, which must read back to the same values.

#include "engine/reflect/Reflect.h"
#include "engine/serialize/JsonRead.h"
#include "engine/serialize/JsonWrite.h"
#include "engine/serialize/StoreText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Ratio {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 0;
};

enum class Mode : std::uint8_t { A, B };

struct Settings {
    std::string Localization;
    float Brightness = 0.0f;
    bool Vsync = false;
    int MasterVolume = 0;
    Mode ScreenMode = Mode::A;
    Ratio RefreshRate;
    std::vector<int> Levels;
    std::vector<bool> Flags;
};

ENGINE_REFLECT(Ratio, "Fuzz.Ratio") {
    type.Field("numerator", &Ratio::numerator);
    type.Field("denominator", &Ratio::denominator);
}
ENGINE_REFLECT(Settings, "Fuzz.Settings") {
    type.Field("Localization", &Settings::Localization);
    type.Field("Brightness", &Settings::Brightness);
    type.Field("Vsync", &Settings::Vsync);
    type.Field("MasterVolume", &Settings::MasterVolume);
    type.Field("ScreenMode", &Settings::ScreenMode);
    type.Field("RefreshRate", &Settings::RefreshRate);
    type.Field("Levels", &Settings::Levels);
    type.Field("Flags", &Settings::Flags);
}

template <class T> void Convert(const engine::serialize::Json& value) {
    T out{};
    std::string error;
    engine::serialize::FromJson(value, out, error);
    engine::serialize::FromPlainText(engine::serialize::ToPlainText(value), out, error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::serialize;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Json store;
    try {
        store = ReadStoreText(text);
    } catch (const std::exception&) {
        return 0;
    }
    for (auto it = store.begin(); it != store.end(); ++it) {
        Convert<bool>(*it);
        Convert<int>(*it);
        Convert<float>(*it);
        Convert<std::string>(*it);
        Convert<std::vector<int>>(*it);
        Convert<Settings>(*it);
    }
    // A store that cannot be written (a text that is not UTF-8) is refused, which is fine; one
    // that is written must read back as it was.
    std::string written;
    try {
        written = WriteStoreText(store);
    } catch (const std::exception&) {
        return 0;
    }
    try {
        if (ReadStoreText(written) != store) __builtin_trap();
    } catch (const std::exception&) {
        __builtin_trap();
    }
    return 0;
}
