#include "engine/animation/AnimationClip.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/BlendShapeRenderer.h"
#include "engine/render/ModelRenderer.h"

#include <algorithm>
#include <string_view>

namespace engine::animation {

ENGINE_REFLECT(AnimationCurveBinding, "Engine.Animation.AnimationCurveBinding") {
    type.Field("path", &AnimationCurveBinding::path);
    type.Field("property", &AnimationCurveBinding::property);
    type.Field("index", &AnimationCurveBinding::index);
    type.Field("name", &AnimationCurveBinding::name);
    type.Field("curve", &AnimationCurveBinding::curve);
}

ENGINE_REFLECT(AnimationEvent, "Engine.Animation.AnimationEvent") {
    type.Field("time", &AnimationEvent::time);
    type.Field("operation", &AnimationEvent::operation);
    type.Field("arguments", &AnimationEvent::arguments);
}

ENGINE_REFLECT(AnimationClip, "Engine.Animation.AnimationClip") {
    type.Field("length", &AnimationClip::length);
    type.Field("curves", &AnimationClip::curves);
    type.Field("events", &AnimationClip::events);
}

float AnimationClip::Length() const {
    if (length > 0.0f) return length;
    float last = 0.0f;
    for (const AnimationCurveBinding& binding : curves)
        if (!binding.curve.Keys().empty()) last = std::max(last, binding.curve.Keys().back().time);
    for (const AnimationEvent& event : events)
        last = std::max(last, event.time);
    return last;
}

ChannelKind AnimationClip::ParseProperty(const std::string& property) {
    struct Named {
        std::string_view text;
        ChannelKind kind;
    };
    static constexpr Named names[] = {
        {"position.x", ChannelKind::PositionX},   {"position.y", ChannelKind::PositionY},
        {"position.z", ChannelKind::PositionZ},   {"euler.x", ChannelKind::EulerX},
        {"euler.y", ChannelKind::EulerY},         {"euler.z", ChannelKind::EulerZ},
        {"scale.x", ChannelKind::ScaleX},         {"scale.y", ChannelKind::ScaleY},
        {"scale.z", ChannelKind::ScaleZ},         {"blendShape", ChannelKind::BlendShape},
        {"material", ChannelKind::MaterialFloat},
    };
    for (const Named& named : names)
        if (named.text == property) return named.kind;
    return ChannelKind::Unknown;
}

const std::vector<ChannelKind>& AnimationClip::CurveKinds() const {
    if (_kinds.size() != curves.size()) {
        _kinds.clear();
        for (const AnimationCurveBinding& binding : curves) {
            const ChannelKind kind = ParseProperty(binding.property);
            // Reported once per clip: a misspelt property in content would otherwise do nothing silently.
            if (kind == ChannelKind::Unknown)
                Log::Error("Animation curve on '" + binding.path + "' names an unknown property '" +
                           binding.property + "'");
            _kinds.push_back(kind);
        }
    }
    return _kinds;
}

namespace {

SceneObject* FindByPath(SceneObject& root, std::string_view path) {
    SceneObject* object = &root;
    while (object && !path.empty()) {
        const std::size_t slash = path.find('/');
        object = object->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return object;
}

bool SameChannel(const PoseValue& a, const PoseValue& b) {
    if (a.target != b.target || a.kind != b.kind) return false;
    if (a.kind == ChannelKind::BlendShape) return a.index == b.index;
    if (a.kind == ChannelKind::MaterialFloat) return a.index == b.index && *a.name == *b.name;
    return true;
}

const PoseValue* FindChannel(const Pose& pose, const PoseValue& channel) {
    for (const PoseValue& value : pose)
        if (SameChannel(value, channel)) return &value;
    return nullptr;
}

render::BlendShapeRenderer* ShapeRenderer(const PoseValue& channel) {
    auto* renderer = channel.target->Get<render::BlendShapeRenderer>();
    if (!renderer || channel.index < 0 || channel.index >= renderer->BlendShapeCount()) return nullptr;
    return renderer;
}

render::ModelRenderer* MaterialRenderer(const PoseValue& channel) {
    auto* renderer = channel.target->Get<render::ModelRenderer>();
    if (!renderer || channel.index < 0 || channel.index >= renderer->MaterialCount()) return nullptr;
    return renderer;
}

float& Axis(Vector3& v, ChannelKind kind, ChannelKind first) {
    const int axis = static_cast<int>(kind) - static_cast<int>(first);
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The vector with the channel's axis replaced by the channel's value.
Vector3 WithAxis(Vector3 v, const PoseValue& channel, ChannelKind first) {
    Axis(v, channel.kind, first) = channel.value;
    return v;
}

} // namespace

void SampleClip(const AnimationClip& clip, float clipTime, SceneObject& root, Pose& out) {
    const float time = std::clamp(clipTime, 0.0f, clip.Length());
    const std::vector<ChannelKind>& kinds = clip.CurveKinds();
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        if (kinds[i] == ChannelKind::Unknown) continue;
        const AnimationCurveBinding& binding = clip.curves[i];
        SceneObject* target = FindByPath(root, binding.path);
        if (!target) continue;
        out.push_back({target, kinds[i], binding.index, &binding.name, binding.curve.Evaluate(time)});
    }
}

void BlendPoses(const Pose& from, const Pose& to, float weight, Pose& held, Pose& out) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    // The property's value when the blend began; reading it anew each frame would read back the
    // previous frame's mix and turn the linear blend into an easing one.
    auto heldValue = [&held](const PoseValue& channel) {
        if (const PoseValue* kept = FindChannel(held, channel)) return kept->value;
        PoseValue kept = channel;
        kept.value = CurrentValue(channel);
        held.push_back(kept);
        return kept.value;
    };
    for (const PoseValue& a : from) {
        const PoseValue* b = FindChannel(to, a);
        PoseValue mixed = a;
        const float target = b ? b->value : heldValue(a);
        mixed.value = a.value + (target - a.value) * w;
        out.push_back(mixed);
    }
    for (const PoseValue& b : to) {
        if (FindChannel(from, b)) continue;
        PoseValue mixed = b;
        const float source = heldValue(b);
        mixed.value = source + (b.value - source) * w;
        out.push_back(mixed);
    }
}

float CurrentValue(const PoseValue& channel) {
    Transform& transform = channel.target->GetTransform();
    switch (channel.kind) {
    case ChannelKind::PositionX:
    case ChannelKind::PositionY:
    case ChannelKind::PositionZ: {
        Vector3 v = transform.LocalPosition();
        return Axis(v, channel.kind, ChannelKind::PositionX);
    }
    case ChannelKind::EulerX:
    case ChannelKind::EulerY:
    case ChannelKind::EulerZ: {
        Vector3 v = transform.LocalEuler();
        return Axis(v, channel.kind, ChannelKind::EulerX);
    }
    case ChannelKind::ScaleX:
    case ChannelKind::ScaleY:
    case ChannelKind::ScaleZ: {
        Vector3 v = transform.LocalScale();
        return Axis(v, channel.kind, ChannelKind::ScaleX);
    }
    case ChannelKind::BlendShape:
        if (auto* renderer = ShapeRenderer(channel)) return renderer->GetBlendShapeWeight(channel.index);
        return 0.0f;
    case ChannelKind::MaterialFloat:
        if (auto* renderer = MaterialRenderer(channel))
            if (auto material = renderer->SharedMaterialAt(channel.index))
                return material->GetFloat(*channel.name);
        return 0.0f;
    case ChannelKind::Unknown:
        break;
    }
    return 0.0f;
}

void ApplyPose(const Pose& pose) {
    // Euler channels of one object are gathered first: writing them one by one would read the
    // rotation back between writes, and the decomposition may pick other equivalent angles.
    struct Rotation {
        SceneObject* target;
        Vector3 euler;
    };
    // Kept between poses so a frame's animation allocates nothing; nothing here calls back in.
    thread_local std::vector<Rotation> rotations;
    rotations.clear();
    for (const PoseValue& channel : pose) {
        Transform& transform = channel.target->GetTransform();
        switch (channel.kind) {
        case ChannelKind::PositionX:
        case ChannelKind::PositionY:
        case ChannelKind::PositionZ:
            transform.SetLocalPosition(WithAxis(transform.LocalPosition(), channel, ChannelKind::PositionX));
            break;
        case ChannelKind::EulerX:
        case ChannelKind::EulerY:
        case ChannelKind::EulerZ: {
            auto found = std::find_if(rotations.begin(), rotations.end(),
                                      [&](const Rotation& r) { return r.target == channel.target; });
            if (found == rotations.end())
                found = rotations.insert(rotations.end(), {channel.target, transform.LocalEuler()});
            Axis(found->euler, channel.kind, ChannelKind::EulerX) = channel.value;
            break;
        }
        case ChannelKind::ScaleX:
        case ChannelKind::ScaleY:
        case ChannelKind::ScaleZ:
            transform.SetLocalScale(WithAxis(transform.LocalScale(), channel, ChannelKind::ScaleX));
            break;
        case ChannelKind::BlendShape:
            if (auto* renderer = ShapeRenderer(channel))
                renderer->SetBlendShapeWeight(channel.index, channel.value);
            break;
        case ChannelKind::MaterialFloat:
            if (auto* renderer = MaterialRenderer(channel))
                if (render::Material* material = renderer->MaterialAt(channel.index))
                    material->SetFloat(*channel.name, channel.value);
            break;
        case ChannelKind::Unknown:
            break;
        }
    }
    for (const Rotation& rotation : rotations)
        rotation.target->GetTransform().SetLocalEuler(rotation.euler);
}

} // namespace engine::animation
