#pragma once
// The part of the audio that runs on the device's thread: a fixed set of voice slots mixed to
// 48 kHz interleaved stereo float. The main thread never touches a slot; it sends commands
// through a single-producer, single-consumer ring, and Render applies them at the start of the
// next block. Render neither locks nor allocates, so it may run in a device callback.
// The sample memory a command names must stay alive until ConsumedCount() has passed that
// command's number and the slot was stopped; AudioSystem keeps it so.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace engine::audio {

// One instruction from the main thread to a slot.
struct MixCommand {
    enum class Kind : std::uint8_t { Start, Update, Seek, Stop };
    Kind kind = Kind::Stop;
    std::uint16_t slot = 0;
    bool loop = false;
    std::uint8_t channels = 1;      // Start
    const float* samples = nullptr; // Start: interleaved
    std::uint32_t frames = 0;       // Start
    double position = 0.0;          // Start, Seek: in source frames
    double step = 0.0;              // Start, Update: source frames per output frame (rate ratio x pitch)
    float left = 0.0f;              // Start, Update: channel gains
    float right = 0.0f;
};

class SoftwareMixer {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;
    static constexpr int SlotCount = 64;
    static constexpr std::size_t RingCapacity = 2048;

    // Main thread: queues a command; false when the ring is full (the caller keeps it for later).
    bool Push(const MixCommand& command);
    // Main thread: commands pushed so far; a command's number is the count before its push.
    std::uint64_t PushedCount() const { return _written.load(std::memory_order_relaxed); }
    // Any thread: commands Render has applied so far.
    std::uint64_t ConsumedCount() const { return _read.load(std::memory_order_acquire); }

    // Consumer thread: applies the queued commands and writes frames x 2 samples (overwrites out).
    void Render(float* out, std::size_t frames);
    // Only while nothing renders: empties the ring and every slot.
    void Reset();

private:
    struct Slot {
        const float* samples = nullptr;
        std::uint32_t frames = 0;
        std::uint8_t channels = 1;
        bool active = false;
        bool loop = false;
        double position = 0.0;
        double step = 0.0;
        float left = 0.0f, right = 0.0f;             // the gains reached at the end of the last block
        float targetLeft = 0.0f, targetRight = 0.0f; // ramped to across the next block
    };
    void Apply(const MixCommand& command);
    void MixSlot(Slot& slot, float* out, std::size_t frames);

    std::array<MixCommand, RingCapacity> _ring{};
    std::atomic<std::uint64_t> _written{0};
    std::atomic<std::uint64_t> _read{0};
    std::array<Slot, SlotCount> _slots{};
};

} // namespace engine::audio
