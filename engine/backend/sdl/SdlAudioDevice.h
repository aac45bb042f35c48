#pragma once
// The sound card: SDL's default output device, opened at 48 kHz stereo float (SDL converts
// when the hardware wants something else), pulling the engine's software mixer from SDL's
// audio thread. With SDL_AUDIODRIVER=disk SDL writes the mixed samples to a file instead
// (SDL_DISKAUDIOFILE, by default sdlaudio.raw). Without any device the game plays silently:
// Open gives null after one warning line, and the audio clocks run on as they do headless.
//   auto device = engine::audio::SdlAudioDevice::Open();   // keep it for the run
// Main thread only.

#include <SDL.h>

#include <memory>
#include <string>

namespace engine::audio {

class SoftwareMixer;

class SdlAudioDevice {
public:
    // Opens the device and starts the mixer's output; null with one warning line without one.
    static std::unique_ptr<SdlAudioDevice> Open();
    // Stops the device's thread, then the mixer's output.
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // The driver SDL chose ("pulseaudio", "alsa", "disk", ...).
    const std::string& DriverName() const { return _driver; }

private:
    SdlAudioDevice() = default;
    // SDL's audio thread: fills the device's buffer from the mixer.
    static void SDLCALL Pull(void* mixer, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    std::string _driver;
};

} // namespace engine::audio
