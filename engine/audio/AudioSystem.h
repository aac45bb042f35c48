#pragma once
// The main-thread half of the audio: it keeps every playing voice's clock, picks the voices
// that may sound, and sends their gains to the software mixer when something pulls samples.
//
// Clocks. A voice advances at the start of each frame by that frame's unscaled time times its
// pitch, from the frame after it started. The time scale never touches sound, so a paused game
// clock does not stop it: only the game's own pause of its sources does. This clock, not the
// device's, says when a clip ends, whether a source is playing and where it is, so the same
// frames give the same answers with a device, without one, and in tests.
//
// Output. A device (or a test) calls StartOutput before it pulls samples and StopOutput after
// it stopped; without output nothing is mixed and play is silent, everything else the same.
// Of the voices that are neither paused nor silent (muted, at volume 0, out of reach), at most
// VoiceLimit() are mixed: lower priority numbers first, then the louder, then the older. The
// others keep their clocks and come back when room is made.
//
// The system joins the world's loop while any sound source has a voice or any listener is
// enabled, and leaves it when none is left. One process-wide instance; main thread only.

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/audio/Spatial.h"
#include "engine/core/World.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace engine::audio {

class SoundSource;
class Listener;

// One sound a source plays: its clip's samples and its own clock.
struct Voice {
    std::shared_ptr<const ClipSamples> samples;
    double position = 0.0; // in the clip's frames
    float volumeScale = 1.0f;
    bool oneShot = false;
    bool paused = false;
    std::uint64_t startFrame = 0; // the frame it started in, which does not advance it
    std::uint64_t order = 0;      // start order, for ties in the voice limit
    int slot = -1;                // the mixer slot while it is mixed
};

class AudioSystem : public WorldSystem {
public:
    // The process-wide instance.
    static AudioSystem& Instance();

    // How many voices are mixed at once (default 32).
    int VoiceLimit() const { return _voiceLimit; }
    // Sets the limit, held within 1..SoftwareMixer::SlotCount.
    void SetVoiceLimit(int voices);

    // Called by whatever pulls samples, before it starts: the mixer to render from.
    SoftwareMixer& StartOutput();
    // Called once the puller has stopped for good (its thread no longer renders).
    void StopOutput();
    // True between StartOutput and StopOutput.
    bool OutputActive() const { return _outputActive; }

    // ---- used by sources and listeners ----
    // A source with voices joins; a source without leaves.
    void AddSource(SoundSource& source);
    void RemoveSource(SoundSource& source);
    // An enabled listener joins; the first one that joined is the one that hears.
    void AddListener(Listener& listener);
    void RemoveListener(Listener& listener);
    // Stamps a new voice with the current frame and its start order.
    void BeginVoice(Voice& voice);
    // Takes a voice out of the mix before it is dropped.
    void EndVoice(Voice& voice);
    // Moves a mixed voice to its new position.
    void SeekVoice(Voice& voice);
    // Where the active listener is (the world origin facing +Z without one).
    ListenerPose ActiveListenerPose() const;

    // Start of the frame: advances every voice's clock.
    void OnEvents(World& world) override;
    // After the late steps, when objects have moved: sends the mix to the output.
    void OnRender(World& world) override;

private:
    AudioSystem() = default;
    void JoinOrLeave(World* world);
    void Send(const MixCommand& command);
    void Flush();
    void ReleaseSlot(Voice& voice);
    void FreeConsumed();

    struct Candidate {
        Voice* voice;
        const SoundSource* source;
        StereoGain gain;
        int priority;
    };

    std::vector<SoundSource*> _sources;
    std::vector<SoundSource*> _scratch;
    std::vector<Listener*> _listeners;
    World* _world = nullptr;
    double _lastRealTime = 0.0; // the real clock at the last advance
    std::uint64_t _voiceOrder = 0;
    int _voiceLimit = 32;

    SoftwareMixer _mixer;
    bool _outputActive = false;
    std::uint64_t _sent = 0;         // commands sent since the output started, pushed or pending
    std::deque<MixCommand> _pending; // sent while the ring was full
    std::vector<std::pair<std::uint64_t, std::shared_ptr<const ClipSamples>>> _retired;
    bool _slotTaken[SoftwareMixer::SlotCount] = {};
    std::vector<Candidate> _candidates;
};

} // namespace engine::audio
