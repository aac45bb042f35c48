#pragma once
// Plays an authored sequence on scene objects. Stepped by the AnimationSystem in step 4 of the
// frame, on scaled time, while the component runs.
//
// Wrap modes, what happens when playback reaches the duration:
//   Hold  the end state is applied and playback stops; Time() reads the duration (the default)
//   Loop  the time wraps to the start and playback goes on
//   None  the end state is applied, playback stops and the time returns to 0
// Play from a stopped or finished player starts at the current time, or at 0 when the time is
// at the end. Stop halts playback and rewinds to 0 without applying anything; Evaluate applies
// the state at the current time.

#include "engine/animation/Sequence.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/Component.h"
#include "engine/toolkit/Action.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {

enum class SequenceWrapMode { Hold = 0, Loop = 1, None = 2 };

// Maps a track's binding name to a scene object (editor-set).
struct SequenceBinding {
    std::string name;
    Ref<SceneObject> target;
};

// Actions run when a signal of this name fires (editor-set).
struct SequenceReaction {
    std::string signal;
    toolkit::ActionList actions;
};

class SequencePlayer : public Component {
    ENGINE_TYPE_NAME("Engine.Animation.SequencePlayer")
public:
    // Starts a sound of an audio track: the player, the bound object (may be null) and the cue.
    using AudioHook = std::function<void(SequencePlayer&, SceneObject*, const SequenceAudioCue&)>;

    // The SequenceAsset record to play (editor-set).
    AssetRef<DataAsset> sequence;
    SequenceWrapMode wrapMode = SequenceWrapMode::Hold;
    std::vector<SequenceBinding> bindings;
    std::vector<SequenceReaction> reactions;

    // Installs the function audio cues are handed to (empty: cues are dropped).
    static void SetAudioHook(AudioHook hook);
    // The installed audio hook.
    static const AudioHook& GetAudioHook();

    // Plays a sequence built in code instead of the `sequence` field; null goes back to the field.
    void SetSequence(std::shared_ptr<const SequenceAsset> asset);
    // The sequence in use, or nullptr.
    const SequenceAsset* Sequence() const;
    // True when there is a sequence to play.
    bool HasSequence() const { return Sequence() != nullptr; }
    // The sequence's length in seconds; 0 without one.
    double Duration() const;

    // Starts or resumes playback (nothing without a sequence).
    void Play();
    // Halts playback and rewinds to 0.
    void Stop();
    // True while playing.
    bool IsPlaying() const { return _playing; }
    // The playhead in seconds.
    double Time() const { return _time; }
    // Moves the playhead (clamped to the sequence); nothing is applied or fired.
    void SetTime(double seconds);
    // Applies every track's state at the current time without advancing.
    void Evaluate();

    // Runs the reactions to a signal name, in order, with this player's object as instigator.
    void RaiseSignal(std::string_view signal);

    // Advances the playhead by `seconds`, fires what it passed and applies the new state.
    void Advance(float seconds);

    void EnableStep() override;
    void DisableStep() override;

private:
    std::shared_ptr<const SequenceAsset> Resolve() const;
    // The object a binding name stands for: the player's own for an empty name, else the
    // binding's target; null (and one warning per name) when there is none.
    SceneObject* ResolveTarget(const std::string& name);
    void EvaluateAt(const SequenceAsset& asset, double time);
    void Collect(const SequenceAsset& asset, double from, double to, bool includeEnd);

    std::shared_ptr<const SequenceAsset> _codeSequence;
    double _time = 0.0;
    bool _playing = false;
    std::vector<SequenceMarker> _markers;
    std::vector<std::string> _missing; // binding names already reported
    Pose _pose;
};

} // namespace engine::animation
