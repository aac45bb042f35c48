/*
 * Turns named events into actions on a particle system: stop, play, then a burst. Creation settles
 * which system that is, and SendEvent then walks the configured events and runs those whose name
 * matches. Attributes travel with an event as two lists of named values; a flag on each entry
 * separates a declared default from a value that was set, and set values alone override the burst.
 * Culled is a separate test of the effect's radius against the drawing camera.
 */
#include "engine/render/VisualEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

ENGINE_REFLECT(VisualEffectEvent, "Engine.Render.VisualEffectEvent") {
    type.Field("name", &VisualEffectEvent::name);
    type.Field("burstCount", &VisualEffectEvent::burstCount);
    type.Field("play", &VisualEffectEvent::play);
    type.Field("stop", &VisualEffectEvent::stop);
}

ENGINE_REFLECT(VisualEffect, "Engine.Render.VisualEffect", Component) {
    type.Field("particles", &VisualEffect::particles);
    type.Field("events", &VisualEffect::events);
    type.Field("boundsRadius", &VisualEffect::boundsRadius);
    type.Operation("Play", &VisualEffect::Play);
    type.Operation("Stop", &VisualEffect::Stop);
}

namespace {

// Returns the first entry of that name or the list's end. It is a template so that const and
// changeable lists share it.
template <class V> auto FindNamed(V& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.name == name; });
}

// Declaring and setting differ in `set`: a declaration adds a missing name but leaves an existing
// entry alone, while a set replaces the value and marks it. After SetFloat("size", 2),
// DeclareFloat("size", 1) still leaves 2, marked as set.
template <class T>
void SetNamed(std::vector<VisualEffectAttributes::Entry<T>>& list, std::string_view name, const T& value,
              bool set) {
    auto found = FindNamed(list, name);
    if (found == list.end())
        list.push_back({std::string(name), value, set});
    else if (set)
        *found = {found->name, value, true};
}

template <class V> bool IsSetIn(const V& list, std::string_view name) {
    auto found = FindNamed(list, name);
    return found != list.end() && found->set;
}

} // namespace

void VisualEffectAttributes::DeclareFloat(std::string_view name, float value) {
    SetNamed(_floats, name, value, false);
}

void VisualEffectAttributes::DeclareVector3(std::string_view name, const Vector3& value) {
    SetNamed(_vectors, name, value, false);
}

void VisualEffectAttributes::SetFloat(std::string_view name, float value) {
    SetNamed(_floats, name, value, true);
}

void VisualEffectAttributes::SetVector3(std::string_view name, const Vector3& value) {
    SetNamed(_vectors, name, value, true);
}

// Numbers and vectors live in separate lists, so both have to be asked.
bool VisualEffectAttributes::IsSet(std::string_view name) const {
    return IsSetIn(_floats, name) || IsSetIn(_vectors, name);
}

bool VisualEffectAttributes::HasFloat(std::string_view name) const {
    return FindNamed(_floats, name) != _floats.end();
}

bool VisualEffectAttributes::HasVector3(std::string_view name) const {
    return FindNamed(_vectors, name) != _vectors.end();
}

float VisualEffectAttributes::GetFloat(std::string_view name, float fallback) const {
    auto found = FindNamed(_floats, name);
    return found != _floats.end() ? found->value : fallback;
}

Vector3 VisualEffectAttributes::GetVector3(std::string_view name, const Vector3& fallback) const {
    auto found = FindNamed(_vectors, name);
    return found != _vectors.end() ? found->value : fallback;
}

void VisualEffectAttributes::Clear() {
    _floats.clear();
    _vectors.clear();
}

// A reference filled in by content wins, and a system already on the object keeps its own
// settings. The settings below apply to a system added here.
void VisualEffect::CreationStep() {
    if (particles) return;
    ParticleSystem* system = Owner().Get<ParticleSystem>();
    if (!system) {
        // An effect of its own: it emits only when events ask.
        system = &Owner().Attach<ParticleSystem>();
        // Clears the new system before its settings change, so no particle made under the defaults
        // remains.
        system->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        system->main.playOnCreation = false;
        system->main.looping = false;
        // With no rate over time, an event with `play` can start the system without adding a
        // steady stream to its burst.
        system->emission.rateOverTime = 0.0f;
        system->main.simulationSpace = ParticleSpace::World;
    }
    particles = Ref<ParticleSystem>(system);
}

// The transform is read once the component is created; before that the position defaults to the
// origin. These entries are declared but not set, so sending the record unchanged gives the same
// burst as sending none.
VisualEffectAttributes VisualEffect::CreateEventAttributes() const {
    VisualEffectAttributes attributes;
    const ParticleSystem* system = particles.Get();
    attributes.DeclareVector3("position", Created() ? GetTransform().Position() : Vector3());
    attributes.DeclareFloat("size", system ? system->main.startSize : 1.0f);
    attributes.DeclareVector3("velocity", Vector3());
    return attributes;
}

void VisualEffect::SendEvent(std::string_view name, const VisualEffectAttributes* attributes) {
    ParticleSystem* system = particles.Get();
    if (!system) return;
    // The loop does not stop at the first match: entries that share a name all run, in list order.
    // Within one entry stop comes before play, so an entry with both flags ends with a play call,
    // and the burst follows. The default "OnPlay" plays and then emits 30.
    for (const VisualEffectEvent& event : events) {
        if (event.name != name) continue;
        if (event.stop) system->Stop(true, ParticleStopBehavior::StopEmitting);
        if (event.play) system->Play(true);
        if (event.burstCount <= 0) continue;
        ParticleEmitOverrides overrides;
        if (attributes) {
            // Declared defaults leave the burst as the modules shape it; only set values override.
            if (attributes->IsSet("position")) overrides.position = attributes->GetVector3("position");
            if (attributes->IsSet("velocity")) overrides.velocity = attributes->GetVector3("velocity");
            if (attributes->IsSet("size")) overrides.size = attributes->GetFloat("size");
        }
        system->Emit(event.burstCount, overrides);
    }
}

bool VisualEffect::Culled() const {
    const Camera* camera = Camera::Drawing(GetWorld());
    if (!camera) return true;
    const int width = Screen::Current().Width(), height = Screen::Current().Height();
    const Vector3 screen = camera->WorldToScreenPoint(GetTransform().Position(), width, height);
    // A negative radius counts as zero, which tests the bare position.
    const float radius = std::max(boundsRadius, 0.0f);
    // The depth test comes first and takes the radius into account: the effect is out when its
    // whole depth range lies before the near plane or beyond the far plane.
    if (screen.z + radius < camera->nearPlane || screen.z - radius > camera->farPlane) return true;
    if (screen.z <= 0.0f) return false; // the bounds reach past the camera plane: partly in view
    // The bounds' radius in pixels at that distance.
    const float halfHeight = std::tan(camera->fieldOfView * 3.14159265f / 360.0f);
    // With radius 1, depth 10, a 90 degree view and 960 pixels of height, halfHeight is 1 and the
    // result is 1 / 10 * 0.5 * 960 = 48 pixels. The division relies on the return above for depths
    // of zero or less.
    const float pixels = radius / (screen.z * halfHeight) * 0.5f * static_cast<float>(height);
    // Culled when the circle lies wholly past one edge: with 48 pixels, x = -40 still reaches the
    // screen and x = -50 does not.
    return screen.x + pixels < 0.0f || screen.x - pixels > static_cast<float>(width) ||
           screen.y + pixels < 0.0f || screen.y - pixels > static_cast<float>(height);
}

} // namespace engine::render
