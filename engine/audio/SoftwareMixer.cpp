/*
 * Mixes voice slots into a stereo block and carries commands to them from another thread. Push
 * copies a command into the ring and publishes it by raising _written; Render drains the ring
 * through Apply, raises _read, and then lets MixSlot add each active slot to the output. Outside
 * Reset both counters only grow, and the remainder by the capacity gives the ring entry.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

bool SoftwareMixer::Push(const MixCommand& command) {
    const std::uint64_t written = _written.load(std::memory_order_relaxed);
    // The difference is the number of waiting commands, so all 2048 entries can be used. The
    // acquire pairs with the release in Render: an entry is overwritten only after its command was
    // applied.
    if (written - _read.load(std::memory_order_acquire) >= RingCapacity) return false;
    _ring[written % RingCapacity] = command;
    // Released after the copy, so a Render that sees the new count also sees the whole command.
    _written.store(written + 1, std::memory_order_release);
    return true;
}

void SoftwareMixer::Reset() {
    _written.store(0, std::memory_order_relaxed);
    _read.store(0, std::memory_order_relaxed);
    _slots.fill(Slot{});
}

void SoftwareMixer::Apply(const MixCommand& command) {
    if (command.slot >= SlotCount) return;
    Slot& slot = _slots[command.slot];
    switch (command.kind) {
    case MixCommand::Kind::Start:
        slot = Slot{};
        slot.samples = command.samples;
        slot.frames = command.frames;
        slot.channels = command.channels;
        // MixSlot relies on this check: with no frames, its last index would wrap around below
        // zero.
        slot.active = command.samples && command.frames > 0;
        slot.loop = command.loop;
        slot.position = command.position;
        slot.step = command.step;
        // A new sound starts at its level; only later changes are ramped.
        slot.left = slot.targetLeft = command.left;
        slot.right = slot.targetRight = command.right;
        break;
    case MixCommand::Kind::Update:
        slot.loop = command.loop;
        slot.step = command.step;
        slot.targetLeft = command.left;
        slot.targetRight = command.right;
        break;
    case MixCommand::Kind::Seek:
        slot.position = command.position;
        break;
    case MixCommand::Kind::Stop:
        slot = Slot{};
        break;
    }
}

void SoftwareMixer::MixSlot(Slot& slot, float* out, std::size_t frames) {
    const double length = static_cast<double>(slot.frames);
    // Gains move linearly across the block so a volume change never clicks.
    const float inverse = 1.0f / static_cast<float>(frames);
    const float deltaLeft = (slot.targetLeft - slot.left) * inverse;
    const float deltaRight = (slot.targetRight - slot.right) * inverse;
    float left = slot.left, right = slot.right;
    const float* samples = slot.samples;
    const std::uint32_t last = slot.frames - 1;
    for (std::size_t i = 0; i < frames; ++i) {
        if (slot.position >= length) {
            if (!slot.loop || length <= 0.0) {
                slot.active = false;
                break;
            }
            // fmod keeps the overshoot: with 1000 frames, position 1001.5 goes on at 1.5, and a
            // step longer than the clip still lands inside it.
            slot.position = std::fmod(slot.position, length);
        }
        const auto index = static_cast<std::uint32_t>(slot.position);
        const float t = static_cast<float>(slot.position - index);
        // Past the last frame a loop leans on the first one again; a one-time sound holds its last.
        const std::uint32_t next = index < last ? index + 1 : (slot.loop ? 0 : index);
        // Stepped before use, so the last frame lands on the target: from 0 to 1 over 480 frames,
        // the first gets 1/480 and the last 1.
        left += deltaLeft;
        right += deltaRight;
        if (slot.channels == 1) {
            const float a = samples[index], b = samples[next];
            const float value = a + (b - a) * t;
            out[2 * i] += value * left;
            out[2 * i + 1] += value * right;
        } else {
            const float* a = samples + 2 * index;
            const float* b = samples + 2 * next;
            out[2 * i] += (a[0] + (b[0] - a[0]) * t) * left;
            out[2 * i + 1] += (a[1] + (b[1] - a[1]) * t) * right;
        }
        slot.position += slot.step;
    }
    slot.left = slot.targetLeft;
    slot.right = slot.targetRight;
}

void SoftwareMixer::Render(float* out, std::size_t frames) {
    std::uint64_t read = _read.load(std::memory_order_relaxed);
    const std::uint64_t written = _written.load(std::memory_order_acquire);
    for (; read < written; ++read)
        Apply(_ring[read % RingCapacity]);
    // Published after the last Apply, so a sender that sees the new count knows the slots stopped
    // by these commands no longer read their samples.
    _read.store(read, std::memory_order_release);

    std::fill(out, out + frames * Channels, 0.0f);
    // Comes after the commands, which are applied even for an empty block; MixSlot divides by
    // frames.
    if (frames == 0) return;
    for (Slot& slot : _slots)
        if (slot.active) MixSlot(slot, out, frames);
    // Many loud voices can add up past full scale; hard clipping is kinder to speakers than wrapping.
    for (std::size_t i = 0; i < frames * Channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine::audio
