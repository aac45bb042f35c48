/*
 * Builds the surroundings in which the settings tests run the real managers. The fixture points
 * process-wide state such as the data folder, salt, content root and quality levels at test
 * values; Launch creates the managers, and Quit tears them down so that a later Launch starts from
 * the file on disk. Tests prepare that file with WriteSettings and look at the outcome through
 * StoredJson, the audio mixer and the render settings. Encipher and Decipher are inverses over the
 * same key, which lets a test both write and read the enciphered form.
 */
#pragma once
// The settings tests' world: the managers the settings work with, launched and shut down as
// the game does, a recording screen, and the settings file's wire form built from the cipher
// library alone.

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/ActionAsset.h"
#include "engine/input/PlayerActionRelay.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/serialize/Json.h"
#include "engine/testing/TestWorld.h"
#include "engine/toolkit/ManagerRegistry.h"
#include "game/foundation/framework/AssetLoader.h"
#include "game/foundation/framework/AudioUtils.h"
#include "game/foundation/media/AudioManager.h"
#include "game/foundation/media/LocalizationManager.h"
#include "game/foundation/persistence/DataStorage.h"
#include "game/foundation/persistence/EncryptionUtility.h"
#include "game/foundation/persistence/GameSaveManager.h"
#include "game/foundation/services/InputManager.h"
#include "game/foundation/services/SettingsManager.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace settings_test {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::render::RenderSettings;
using engine::render::Screen;
using engine::render::ScreenMode;
using engine::serialize::Json;
using engine::toolkit::ManagerSource;
using Managers::AudioChannelType;
using Managers::SaveFileType;
using Managers::SettingsManager;
using Vantorel::Api::Utilities::AudioUtils;

inline constexpr const char* kSalt = "abcdefghijklmnop01234567";
// Both ids must equal the binding ids in kInput, because the settings file keys its stored
// bindings by them.
inline constexpr const char* kLeftKey = "0f8e6a51-3c2d-4b7a-9e10-5a6b7c8d9e01";
inline constexpr const char* kLeftMouse = "0f8e6a51-3c2d-4b7a-9e10-5a6b7c8d9e02";

inline const fs::path kContent = fs::path(CAVE_PAWS_SOURCE_DIR) / "content";

// The mixer calls the effects parameter EffectVolume while the settings file stores that volume as
// SfxVolume, so tests have to name each side separately.
inline constexpr const char* kMixer = R"({
  "groups": [{"name": "Master", "children": [{"name": "Music"}, {"name": "Effect"}]}],
  "parameters": [{"name": "MasterVolume", "group": "Master"},
                 {"name": "MusicVolume", "group": "Master/Music"},
                 {"name": "EffectVolume", "group": "Master/Effect"}]})";

// One keyboard and one mouse binding on the map "Player".
inline constexpr const char* kInput = R"({"name": "PlayerInput",
  "controlSchemes": [{"name": "Keyboard&Mouse", "devices": ["Keyboard", "Mouse"]}],
  "maps": [{"name": "Player", "actions": [{"name": "LeftPress", "kind": "button", "bindings": [
    {"id": "0f8e6a51-3c2d-4b7a-9e10-5a6b7c8d9e01", "path": "<Keyboard>/leftArrow", "groups": ["Keyboard&Mouse"],
     "interactions": []},
    {"id": "0f8e6a51-3c2d-4b7a-9e10-5a6b7c8d9e02", "path": "<Mouse>/leftButton", "groups": ["Keyboard&Mouse"],
     "interactions": []}]}]}]})";

// Every stored field, in the order the settings file holds them.
inline const std::vector<std::string> kFieldKeys = {
    "Localization", "VoiceLocalization", "ShakingStrength", "CameraTracking",  "Subtitles",
    "MasterVolume", "MusicVolume",       "SfxVolume",       "MusicDisabled",   "Resolution",
    "Vsync",        "PostProcessing",    "DepthOfField",    "AntiAliasing",    "ScreenPercentage",
    "FrameRate",    "GraphicsQuality",   "Brightness",      "MouseSensitivity"};

// The settings file's wire form, built from the cipher library alone so that the tests pin what
// other programs write and read: Base64 of (IV, AES-256-CBC of the JSON), key SHA-256 of the salt.
inline std::array<unsigned char, 32> KeyOfSalt() {
    // The salt has 24 characters; hashing it gives the 32 bytes that an AES-256 key needs,
    // whatever the salt's length.
    std::array<unsigned char, 32> key{};
    unsigned int size = 0;
    EVP_Digest(kSalt, std::strlen(kSalt), key.data(), &size, EVP_sha256(), nullptr);
    return key;
}

inline std::string Encipher(const std::string& json) {
    const auto key = KeyOfSalt();
    std::vector<unsigned char> packed(16);
    // The random IV takes the first 16 bytes and the cipher text is appended behind it. Equal JSON
    // therefore gives a different text on each call, so compare deciphered content and not the
    // enciphered text.
    RAND_bytes(packed.data(), 16);
    // Padding adds 1 to 16 bytes. For 20 bytes of JSON, Update writes 16 and Final another 16
    // behind them, 32 in all, which fits the 52 reserved here.
    std::vector<unsigned char> cipher(json.size() + 32);
    int written = 0, last = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), packed.data());
    EVP_EncryptUpdate(ctx, cipher.data(), &written, reinterpret_cast<const unsigned char*>(json.data()),
                      static_cast<int>(json.size()));
    EVP_EncryptFinal_ex(ctx, cipher.data() + written, &last);
    EVP_CIPHER_CTX_free(ctx);
    packed.insert(packed.end(), cipher.begin(), cipher.begin() + written + last);
    // Base64 turns each started group of 3 bytes into 4 characters, and EVP_EncodeBlock adds a
    // closing NUL. For 48 packed bytes that is 64 characters plus 1; the resize below drops the
    // NUL.
    std::string text(4 * ((packed.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), packed.data(),
                                       static_cast<int>(packed.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The JSON held by one Base64 line; nothing when the text is not that.
inline std::optional<std::string> Decipher(const std::string& text) {
    // The alphabet is checked up front because EVP_DecodeBlock tolerates white space around the
    // text. Here even a trailing newline means the text is not one Base64 line.
    if (text.empty() || text.size() % 4 != 0 ||
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") !=
            std::string::npos)
        return std::nullopt;
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    // The shortest valid content is a 16-byte IV and one 16-byte block, since padding fills a
    // block even for empty text. The -1 of a failed decode ends here too.
    if (length < 32) return std::nullopt;
    // EVP_DecodeBlock counts the zero bytes that stand for '=' as data. 44 characters ending in
    // one '=' decode to 33 bytes; less 1 leaves 32, the IV and one block.
    length -= static_cast<int>(text.size() - text.find_last_not_of('=') - 1);
    const auto key = KeyOfSalt();
    // This is 16 bytes more than the cipher text behind the IV, the spare block that
    // EVP_DecryptUpdate may need.
    std::string plain(static_cast<std::size_t>(length), '\0');
    int written = 0, last = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), bytes.data());
    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &written, bytes.data() + 16,
                      length - 16);
    // The last step fails when the padding is wrong, as after a wrong key or altered data. The
    // result is held in a variable so that the context is freed on both paths.
    const bool padded =
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + written, &last) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!padded) return std::nullopt;
    plain.resize(static_cast<std::size_t>(written + last));
    return plain;
}

// A display that records what it is asked for and can refuse it.
class RecordingScreen final : public engine::render::ScreenBackend {
public:
    // The size and the 50/1 rate differ from what the tests ask for, so a request that falls back
    // to the display's own resolution can be recognised.
    engine::render::ScreenResolution CurrentResolution() const override { return {800, 600, {50, 1}}; }
    std::vector<engine::render::ScreenResolution> SupportedResolutions() const override { return {}; }
    bool Apply(const engine::render::ScreenRequest& request, std::string& error) override {
        requests.push_back(request);
        // The request has already been recorded, so only the first one since the list was emptied
        // is refused, and a fallback sent after it succeeds. Clear requests before setting refuse,
        // or nothing is refused.
        if (refuse && requests.size() == 1) {
            error = "the display refused";
            return false;
        }
        return true;
    }
    ScreenMode CurrentMode() const override { return ScreenMode::Windowed; }
    int PixelWidth() const override { return 800; }
    int PixelHeight() const override { return 600; }

    std::vector<engine::render::ScreenRequest> requests;
    bool refuse = false;
};

// The settings with the managers they work with, launched and shut down as the game does.
class SettingsTest : public ::testing::Test {
protected:
    // Sets the shared state before any manager exists. Remembered unreadable files and loaded
    // assets are forgotten so that nothing carries over from an earlier test.
    SettingsTest() {
        engine::platform::Application::SetDataFolderOverride(world.DataFolder());
        Managers::EncryptionUtility::SetSalt(kSalt);
        Managers::DataStorage::ForgetUnreadable();
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        _previousRoot = engine::Assets::ContentRoot();
        engine::Assets::SetContentRoot(kContent);
        RenderSettings::Current().LoadQualityLevels(kContent / "config" / "quality.json");
    }
    ~SettingsTest() override {
        // Managers save the settings as they are torn down, so they have to go while the data
        // folder still points into the test world.
        Quit();
        Screen::Current().UseBackend(nullptr);
        // The render settings are shared by the whole process, and a test may have swapped in
        // quality levels of its own.
        RenderSettings::Current().LoadQualityLevels(kContent / "config" / "quality.json");
        Vantorel::Api::Utilities::AssetLoader::ForgetLoadedAssets();
        engine::Assets::SetContentRoot(_previousRoot);
        engine::platform::Application::SetDataFolderOverride(std::nullopt);
    }

    // Creates the managers; with `firstFrame` runs the frame in which the settings are applied.
    SettingsManager& Launch(bool firstFrame = true) {
        // Launching while managers run acts as a restart: the old ones save and are destroyed
        // first. A SettingsManager reference from an earlier Launch must not be used after this.
        Quit();
        // The callback ignores what it is asked for and always builds the input object, which
        // suits the list below because the input manager is its one entry not marked as a bare
        // object.
        _registry = std::make_unique<engine::toolkit::ManagerRegistry>(
            world.GetWorld(), [this](const std::string&, engine::SceneObject*) { return &InputObject(); });
        _registry->CreateManagers({{"Managers.AudioManager", ManagerSource::BareObject},
                                   {"Managers.InputManager"},
                                   {"Managers.LocalizationManager", ManagerSource::BareObject},
                                   {"Managers.SettingsManager", ManagerSource::BareObject},
                                   {"Managers.GameSaveManager", ManagerSource::BareObject}});
        mixer = engine::audio::AudioMixer::Parse(kMixer);
        // The mixer has to be in place before the first frame, because applying the settings in
        // that frame sets its volume parameters.
        engine::toolkit::Managers::Find<Managers::AudioManager>()->audioMixer.SetResolved(mixer);
        if (firstFrame) world.StepFrames(1);
        return *engine::toolkit::Managers::Find<SettingsManager>();
    }
    // Destroys the managers, as the end of the process does.
    void Quit() {
        if (!_registry) return;
        // Entries can be null and are skipped. The frame after the Destroy calls lets the teardown
        // finish, and the registry goes last because the loop reads its entries.
        for (const auto& manager : _registry->Entries())
            if (manager) world->Destroy(manager->Owner());
        world.StepFrames(1);
        _registry.reset();
    }
    // The input service's object: the player-input component with a small asset, then the service.
    engine::SceneObject& InputObject() {
        // Stays inactive until the relay has its asset and the service is attached, so that
        // activation finds the object complete.
        auto& object = world->CreateInactiveObject("InputManager");
        auto& relay = object.Attach<engine::input::PlayerActionRelay>();
        relay.UseAsset(engine::input::ActionAsset::Read(Json::parse(kInput), "test input"));
        object.Attach<Managers::InputManager>();
        object.SetActive(true);
        return object;
    }

    fs::path SettingsFile() const { return world.DataFolder() / "settings.data"; }
    // A file that cannot be opened reads as an empty string, which Decipher rejects.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // following Launch reads the file.
    void WriteSettings(const std::string& text) { std::ofstream(SettingsFile(), std::ios::binary) << text; }
    // The settings file's JSON, deciphered; the file must be one Base64 line.
    Json StoredJson() const {
        const auto json = Decipher(Read(SettingsFile()));
        EXPECT_TRUE(json.has_value()) << "not one enciphered Base64 line";
        // An unreadable file fails the test and yields an empty object, so the test can run on.
        // Check for emptiness before using begin() on the result.
        return json ? Json::parse(*json) : Json::object();
    }
    float Decibels(std::string_view parameter) const {
        float value = 1.0f;
        EXPECT_TRUE(mixer->GetParameter(parameter, value)) << parameter;
        return value;
    }
    // Volume 50 becomes 0.5 before the conversion. Since the game's own conversion is used,
    // comparisons show which volume reached the mixer, not whether the decibel curve is right.
    static float DecibelsOf(int volume) {
        return AudioUtils::ConvertToDecibels(static_cast<float>(volume) / 100.0f);
    }

    engine::testing::TestWorld world;
    // Replaced by each Launch, so Decibels reads the mixer of the latest one.
    std::shared_ptr<engine::audio::AudioMixer> mixer;

private:
    std::unique_ptr<engine::toolkit::ManagerRegistry> _registry;
    fs::path _previousRoot;
};

} // namespace settings_test
