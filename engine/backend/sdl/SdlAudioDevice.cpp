/*
 * Connects the software mixer to an SDL output device. Open starts the audio subsystem, then the
 * mixer's output, then the device, and undoes the earlier steps if the device fails; the
 * destructor takes them down in reverse. In between, SDL calls Pull on its audio thread with the
 * mixer as user data.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Log.h"

namespace engine::audio {

namespace {

void WarnSilent(const std::string& why) {
    Log::Warning("No audio device (" + why + "): the game plays without sound.");
}

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    AudioSystem& system = AudioSystem::Instance();
    if (system.OutputActive()) {
        WarnSilent("the mixer already has an output");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WarnSilent(SDL_GetError());
        return nullptr;
    }
    SoftwareMixer& mixer = system.StartOutput();
    SDL_AudioSpec wanted{};
    wanted.freq = SoftwareMixer::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = SoftwareMixer::Channels;
    wanted.samples = 1024; // about 21 ms: short enough for taps, long enough not to starve
    wanted.callback = &SdlAudioDevice::Pull;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    // The final 0 allows no format changes, so Pull can rely on the requested sample layout.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        // The message is copied first because the cleanup calls may replace SDL's error text.
        const std::string why = SDL_GetError();
        system.StopOutput();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        WarnSilent(why);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> opened(new SdlAudioDevice);
    opened->_device = device;
    const char* driver = SDL_GetCurrentAudioDriver();
    opened->_driver = driver ? driver : "";
    // SDL opens devices paused; Pull starts being called from here.
    SDL_PauseAudioDevice(device, 0);
    Log::Info("Audio output: " + opened->_driver + ", " + std::to_string(obtained.freq) + " Hz");
    return opened;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for a running callback, so the mixer is no longer read when the output stops.
    SDL_CloseAudioDevice(_device);
    AudioSystem::Instance().StopOutput();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioDevice::Pull(void* mixer, Uint8* stream, int bytes) {
    // A frame is one float per channel: 8192 bytes of stereo make 1024 frames.
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * SoftwareMixer::Channels);
    static_cast<SoftwareMixer*>(mixer)->Render(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine::audio
