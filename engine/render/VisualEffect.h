#pragma once
// An effect driven by named events ("OnPlay", "OnStop" or any name content configures). Each
// configured event becomes a burst on a particle system: the referenced one, else one on the
// same object, else one the effect adds to its object. Attributes sent with an event place and
// shape the burst ("position", "velocity" in the world, "size").

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::render {

// Named values that travel with one event. A name may be declared (it exists, with a default)
// before it is set; only set values change what the event does.
class VisualEffectAttributes {
public:
    // Declares a number with its default, unless the name exists already.
    void DeclareFloat(std::string_view name, float value);
    // Declares a 3-vector with its default, unless the name exists already.
    void DeclareVector3(std::string_view name, const Vector3& value);
    // Sets a number (declaring it when needed).
    void SetFloat(std::string_view name, float value);
    // Sets a 3-vector (declaring it when needed).
    void SetVector3(std::string_view name, const Vector3& value);
    // True when a number of that name was declared or set.
    bool HasFloat(std::string_view name) const;
    // True when a 3-vector of that name was declared or set.
    bool HasVector3(std::string_view name) const;
    // True when a value of that name (either kind) was set, not only declared.
    bool IsSet(std::string_view name) const;
    // The number, or the fallback.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    // The 3-vector, or the fallback.
    Vector3 GetVector3(std::string_view name, const Vector3& fallback = {}) const;
    // Forgets every value and declaration.
    void Clear();

    template <class T> struct Entry {
        std::string name;
        T value;
        bool set = false;
    };

private:
    std::vector<Entry<float>> _floats;
    std::vector<Entry<Vector3>> _vectors;
};

// What one named event does.
struct VisualEffectEvent {
    std::string name;   // the event's name
    int burstCount = 0; // particles emitted at once
    bool play = false;  // starts the system's own emission
    bool stop = false;  // stops emission (live particles run out)
};

class VisualEffect : public Component {
    ENGINE_TYPE_NAME("Engine.Render.VisualEffect")
public:
    // The particle system bursts go to; empty: the one on this object (editor-set).
    Ref<ParticleSystem> particles;
    // The events this effect answers (editor-set).
    std::vector<VisualEffectEvent> events{{"OnPlay", 30, true, false}, {"OnStop", 0, false, true}};
    // Radius around the object that counts as visible (editor-set).
    float boundsRadius = 1.0f;

    // A record that declares what this effect's events read: "position" and "velocity" (world
    // vectors) and "size", none of them set yet. Make one per effect and reuse it.
    VisualEffectAttributes CreateEventAttributes() const;
    // Runs a named event; unknown names do nothing. Attributes may be null.
    void SendEvent(std::string_view name, const VisualEffectAttributes* attributes = nullptr);
    // Shorthands for "OnPlay" and "OnStop".
    void Play() { SendEvent("OnPlay"); }
    void Stop() { SendEvent("OnStop"); }
    // True when the drawing camera cannot see the effect's bounds (or no camera draws).
    bool Culled() const;
    // The system bursts go to (found or added on creation).
    ParticleSystem* Particles() const { return particles.Get(); }

    void CreationStep() override;
};

} // namespace engine::render
