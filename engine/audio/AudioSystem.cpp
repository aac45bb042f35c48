/*
 * Runs the per-frame audio work on the main thread. OnEvents advances the voices' clocks; OnRender
 * then ranks the audible voices, hands out mixer slots and queues commands for the software mixer.
 * Every command goes through Send, which keeps order when the ring is full and counts commands so
 * that sample buffers outlive their use. Slots and commands matter only between StartOutput and
 * StopOutput, while the clocks run regardless.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Listener.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine::audio {

AudioSystem& AudioSystem::Instance() {
    // Never destroyed: a device thread may still be winding down when statics go at exit.
    static AudioSystem* instance = new AudioSystem;
    return *instance;
}

void AudioSystem::SetVoiceLimit(int voices) {
    _voiceLimit = std::clamp(voices, 1, SoftwareMixer::SlotCount);
}

// ---------------------------------------------------------------- membership

void AudioSystem::JoinOrLeave(World* world) {
    // Called after every change to either list. Removals pass null because they can only cause
    // leaving, never joining.
    const bool needed = !_sources.empty() || !_listeners.empty();
    if (needed && !_world && world) {
        _world = world;
        _world->AddSystem(*this);
        // Starts the clock at the moment of joining, or the first advance would include all the
        // time before it.
        _lastRealTime = world->Time().realSinceStart;
    } else if (!needed && _world) {
        // During a world's teardown the last members leave while it still exists; after it, never.
        if (World::CurrentOrNull() == _world) _world->RemoveSystem(*this);
        _world = nullptr;
    }
}

void AudioSystem::AddSource(SoundSource& source) {
    // Duplicates are not checked, so a source must add itself once; a second entry would advance
    // its voices twice a frame.
    _sources.push_back(&source);
    JoinOrLeave(&source.GetWorld());
}

void AudioSystem::RemoveSource(SoundSource& source) {
    std::erase(_sources, &source);
    JoinOrLeave(nullptr);
}

void AudioSystem::AddListener(Listener& listener) {
    _listeners.push_back(&listener);
    JoinOrLeave(&listener.GetWorld());
}

void AudioSystem::RemoveListener(Listener& listener) {
    std::erase(_listeners, &listener);
    JoinOrLeave(nullptr);
}

ListenerPose AudioSystem::ActiveListenerPose() const {
    if (_listeners.empty()) return {};
    const Transform& transform = _listeners.front()->GetTransform();
    return {transform.Position(), transform.Rotation()};
}

// ---------------------------------------------------------------- voices

void AudioSystem::BeginVoice(Voice& voice) {
    World* world = World::CurrentOrNull();
    voice.startFrame = world ? world->FrameCount() : 0;
    // Counts up from 1 and is not reused, so it settles any tie in the mix order.
    voice.order = ++_voiceOrder;
}

void AudioSystem::EndVoice(Voice& voice) {
    ReleaseSlot(voice);
}

void AudioSystem::SeekVoice(Voice& voice) {
    // A voice without a slot needs no command: its next Start carries the current position.
    if (voice.slot < 0) return;
    MixCommand seek;
    seek.kind = MixCommand::Kind::Seek;
    seek.slot = static_cast<std::uint16_t>(voice.slot);
    seek.position = voice.position;
    Send(seek);
}

void AudioSystem::ReleaseSlot(Voice& voice) {
    if (voice.slot < 0) return;
    MixCommand stop;
    stop.kind = MixCommand::Kind::Stop;
    stop.slot = static_cast<std::uint16_t>(voice.slot);
    // The mixer may read the samples until it has applied the stop; they stay here till then.
    _retired.emplace_back(_sent, voice.samples);
    // _retired took _sent before this call raises it, so the stored number is the stop's
    // zero-based index. After 5 earlier commands the stop is index 5, and FreeConsumed lets the
    // samples go once 6 are consumed.
    Send(stop);
    _slotTaken[voice.slot] = false;
    voice.slot = -1;
}

// ---------------------------------------------------------------- output

SoftwareMixer& AudioSystem::StartOutput() {
    // A call while output is already active returns the running mixer untouched.
    if (!_outputActive) {
        _mixer.Reset();
        // Restarts with the mixer's reset, because FreeConsumed compares this count with the
        // mixer's own.
        _sent = 0;
        _pending.clear();
        _retired.clear();
        std::fill(std::begin(_slotTaken), std::end(_slotTaken), false);
        _outputActive = true;
    }
    return _mixer;
}

void AudioSystem::StopOutput() {
    if (!_outputActive) return;
    _outputActive = false;
    // Slots are cleared directly, without stop commands. The voices keep their positions, so a
    // later output starts them where their clocks then stand.
    for (SoundSource* source : _sources)
        source->ForEachVoice([](Voice& voice) { voice.slot = -1; });
    std::fill(std::begin(_slotTaken), std::end(_slotTaken), false);
    _pending.clear();
    // Frees the held samples at once, which is why the puller must have stopped before this runs.
    _retired.clear();
    _mixer.Reset();
}

void AudioSystem::Send(const MixCommand& command) {
    if (!_outputActive) return;
    ++_sent;
    // Pushes directly only when nothing waits; otherwise a new command would overtake older ones,
    // such as a Start passing the Stop for the same slot.
    if (_pending.empty() && _mixer.Push(command)) return;
    _pending.push_back(command);
}

void AudioSystem::Flush() {
    while (!_pending.empty() && _mixer.Push(_pending.front()))
        _pending.pop_front();
}

void AudioSystem::FreeConsumed() {
    const std::uint64_t consumed = _mixer.ConsumedCount();
    std::erase_if(_retired, [&](const auto& retired) { return retired.first < consumed; });
}

// ---------------------------------------------------------------- the frame

void AudioSystem::OnEvents(World& world) {
    // The real clock's own sum, in double: adding float frame times would let a clip of
    // exactly n frames end a frame late.
    const double now = world.Time().realSinceStart;
    // Taken from the clock's running total, so rounding does not build up from frame to frame.
    const double seconds = now - _lastRealTime;
    _lastRealTime = now;
    const std::uint64_t frame = world.FrameCount();
    // A source whose last voice ends leaves the list while it is walked.
    _scratch = _sources;
    for (SoundSource* source : _scratch)
        source->Advance(seconds, frame);
}

void AudioSystem::OnRender(World&) {
    if (!_outputActive) return;
    // Older commands go first, which may also empty the queue so that this frame's can be pushed
    // directly.
    Flush();
    FreeConsumed();

    const ListenerPose listener = ActiveListenerPose();
    _candidates.clear();
    for (SoundSource* source : _sources) {
        const int priority = std::clamp(source->priority, 0, 256);
        source->ForEachVoice([&](Voice& voice) {
            // Held and silent voices give their slots to others and start again when they sound.
            const StereoGain gain = voice.paused ? StereoGain{0.0f, 0.0f} : source->GainsFor(voice, listener);
            if (gain.left > 0.0f || gain.right > 0.0f)
                _candidates.push_back({&voice, source, gain, priority});
            else
                ReleaseSlot(voice);
        });
    }
    // Best candidates first. Priority 10 beats 128 however quiet it is; at equal priority the
    // louder channel decides, so gains 0.2/0.7 rank above 0.5/0.5.
    std::stable_sort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        const float loudA = std::max(a.gain.left, a.gain.right), loudB = std::max(b.gain.left, b.gain.right);
        if (loudA != loudB) return loudA > loudB;
        return a.voice->order < b.voice->order;
    });
    // Those that fall out free their slots first, so the ones that come in find room.
    for (std::size_t i = static_cast<std::size_t>(_voiceLimit); i < _candidates.size(); ++i)
        ReleaseSlot(*_candidates[i].voice);
    const std::size_t mixed = std::min(_candidates.size(), static_cast<std::size_t>(_voiceLimit));
    for (std::size_t i = 0; i < mixed; ++i) {
        Candidate& candidate = _candidates[i];
        Voice& voice = *candidate.voice;
        const ClipSamples& samples = *voice.samples;
        MixCommand command;
        // One-shot voices ignore the source's loop flag.
        command.loop = !voice.oneShot && candidate.source->loop;
        // Clip frames to move per output frame: a clip at half the mixer's rate with pitch 1 steps
        // by 0.5. Pitch is held within 0 to 2.
        command.step = std::clamp(candidate.source->pitch, 0.0f, 2.0f) * samples.sampleRate /
                       static_cast<double>(SoftwareMixer::SampleRate);
        command.left = candidate.gain.left;
        command.right = candidate.gain.right;
        if (voice.slot < 0) {
            // Voices outside the mix have released their slots and the limit is at most SlotCount,
            // so a free slot is expected. Without one the voice stays unmixed and is tried again
            // next frame.
            auto free = std::find(std::begin(_slotTaken), std::end(_slotTaken), false);
            if (free == std::end(_slotTaken)) continue;
            voice.slot = static_cast<int>(free - std::begin(_slotTaken));
            *free = true;
            command.kind = MixCommand::Kind::Start;
            command.samples = samples.data.data();
            command.frames = static_cast<std::uint32_t>(samples.FrameCount());
            command.channels = static_cast<std::uint8_t>(samples.channels);
            command.position = voice.position;
        } else {
            // An update refreshes gains, step and loop but sets no position; jumps go through
            // SeekVoice.
            command.kind = MixCommand::Kind::Update;
        }
        command.slot = static_cast<std::uint16_t>(voice.slot);
        Send(command);
    }
}

} // namespace engine::audio
