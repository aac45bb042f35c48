// The animations of a glTF file as animation clips: node translation, rotation and scale, and
// morph-target weights (as blend-shape percentages), with linear or step interpolation. Clip
// curves name a node by the path of names from the model's roots ("Model/Body/Head").

#include "engine/render/ModelImportParts.h"

#include "engine/math/Scalar.h"

#include <cmath>
#include <stdexcept>

namespace engine::render::gltf {

namespace {

// Euler curves follow a rotation closely enough when each straight piece turns at most this far.
constexpr float MaxDegreesPerPiece = 5.0f;

// Walks from the node up to its root and puts each name in front: "Head", then "Body/Head", then
// "Model/Body/Head". It relies on parent links that are valid indices and end at -1.
std::string PathOf(const ModelData& model, int node) {
    std::string path;
    for (int at = node; at != -1; at = model.nodes[static_cast<std::size_t>(at)].parent)
        path = model.nodes[static_cast<std::size_t>(at)].name + (path.empty() ? "" : "/" + path);
    return path;
}

// A curve through (times[i], values[i]): straight lines, or held values that jump at the next key.
Curve CurveOf(const std::vector<float>& times, const std::vector<float>& values, bool step) {
    // Needs one value per time. The linear branch divides by the gap between neighbouring times,
    // so equal times would give unusable tangents.
    std::vector<Keyframe> keys;
    const std::size_t n = times.size();
    for (std::size_t i = 0; i < n; ++i) {
        Keyframe key{times[i], values[i]};
        if (step) {
            keys.push_back(key);
            if (i + 1 < n) {
                // A flat hold ending a hair before the next key, so the change lands on it.
                const float gap = times[i + 1] - times[i];
                // Times 0 and 1 with values 2 and 5 give the keys (0, 2), (0.9999, 2) and (1, 5).
                // For gaps under 0.0002 half the gap is used, which keeps the extra key between
                // its neighbours.
                keys.push_back(Keyframe{times[i + 1] - std::min(1e-4f, gap * 0.5f), values[i]});
            }
            continue;
        }
        const auto slope = [&](std::size_t a) {
            return (values[a + 1] - values[a]) / (times[a + 1] - times[a]);
        };
        // Each side of a key takes the slope of the line it touches: for times 0, 1, 3 and values
        // 0, 2, 2 the middle key gets 2 going in and 0 going out. The end keys have one neighbour
        // and use its slope on both sides; a lone key gets 0.
        key.inTangent = i > 0 ? slope(i - 1) : (n > 1 ? slope(0) : 0.0f);
        key.outTangent = i + 1 < n ? slope(i) : key.inTangent;
        keys.push_back(key);
    }
    return Curve(keys);
}

// Makes one curve per component, with the axis added to the property name, such as "position.x".
// There are three axis names, so components must hold at most three lists.
void AddCurves(animation::AnimationClip& clip, const std::string& path, const char* property,
               const std::vector<float>& times, const std::vector<std::vector<float>>& components,
               bool step) {
    static const char* const Axes[] = {".x", ".y", ".z"};
    for (std::size_t c = 0; c < components.size(); ++c) {
        animation::AnimationCurveBinding binding;
        binding.path = path;
        binding.property = std::string(property) + Axes[c];
        binding.curve = CurveOf(times, components[c], step);
        clip.curves.push_back(std::move(binding));
    }
}

// Euler angles closest to the previous ones, so a curve never spins the long way round.
Vector3 Unwrapped(Vector3 euler, const Vector3* previous) {
    // The first sample has nothing to follow and keeps its angles as they are.
    if (!previous) return euler;
    const auto near = [](float angle, float to) {
        // Adds the whole turns that bring the angle within half a turn of the previous one. After
        // 170, an angle of -170 gives round(340 / 360) = 1 and becomes 190, a step of 20 degrees
        // instead of -340.
        return angle + 360.0f * std::round((to - angle) / 360.0f);
    };
    return {near(euler.x, previous->x), near(euler.y, previous->y), near(euler.z, previous->z)};
}

// Converts quaternion keys to Euler curves in three stages: all keys go to engine coordinates, the
// stretches between them are sampled by Slerp, and the samples become x, y and z lists for
// AddCurves. Interpolating Euler angles straight from key to key would leave the path that Slerp
// takes.
void AddRotation(animation::AnimationClip& clip, const std::string& path, const std::vector<float>& times,
                 const std::vector<float>& flat, bool step) {
    std::vector<Quaternion> keys;
    for (std::size_t i = 0; i + 3 < flat.size() && keys.size() < times.size(); i += 4)
        keys.push_back(EngineRotation(flat[i], flat[i + 1], flat[i + 2], flat[i + 3]));
    std::vector<float> sampleTimes;
    std::vector<std::vector<float>> euler(3);
    Vector3 last;
    const auto add = [&](float time, const Quaternion& rotation) {
        // Each sample is unwrapped against the one just before it, so samples must be added in
        // time order.
        last = Unwrapped(rotation.ToEuler(), sampleTimes.empty() ? nullptr : &last);
        sampleTimes.push_back(time);
        euler[0].push_back(last.x);
        euler[1].push_back(last.y);
        euler[2].push_back(last.z);
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        add(times[i], keys[i]);
        // Stepped keys hold their value and need no samples between them, and the last key has no
        // successor to turn towards.
        if (step || i + 1 == keys.size()) continue;
        // Slerp between keys, sampled finely enough for straight Euler pieces to follow it.
        const float angle = Quaternion::Angle(keys[i], keys[i + 1]);
        // Written so that a NaN angle (a damaged key) makes one piece.
        const int pieces = angle > MaxDegreesPerPiece && angle <= 360.0f
                               ? static_cast<int>(std::ceil(angle / MaxDegreesPerPiece))
                               : 1;
        // A turn of 12 degrees gives ceil(12 / 5) = 3 pieces, so samples are added at one third
        // and two thirds. The end of the stretch is left to the next round of the outer loop,
        // which adds the next key itself; adding it here would double its time.
        for (int p = 1; p < pieces; ++p) {
            const float s = static_cast<float>(p) / static_cast<float>(pieces);
            add(times[i] + (times[i + 1] - times[i]) * s, Quaternion::Slerp(keys[i], keys[i + 1], s));
        }
    }
    AddCurves(clip, path, "euler", sampleTimes, euler, step);
}

// Turns interleaved values into one list per component: 1 2 3 4 5 6 with three components and
// mirrorX gives (-1, -4), (2, 5) and (3, 6). The mirror is the change from right-handed to
// left-handed positions; scales must not get it.
std::vector<std::vector<float>> Split(const std::vector<float>& flat, std::size_t components, bool mirrorX) {
    std::vector<std::vector<float>> out(components);
    for (std::size_t i = 0; i + components <= flat.size(); i += components)
        for (std::size_t c = 0; c < components; ++c)
            out[c].push_back(mirrorX && c == 0 ? -flat[i] : flat[i + c]);
    return out;
}

// Checks one channel completely before it adds curves to the clip. Broken references and counts
// throw and end the import, while unsupported kinds are noted in ignored and skipped, so the other
// channels still load.
void ImportChannel(const tinygltf::Animation& animation, const tinygltf::AnimationChannel& channel,
                   const AccessorReader& reader, std::set<std::string>& ignored, const ModelData& model,
                   const std::string& what, animation::AnimationClip& clip) {
    // glTF allows a channel without a target node; it has nothing to move and is passed over.
    if (channel.target_node < 0) return;
    if (static_cast<std::size_t>(channel.target_node) >= model.nodes.size())
        throw std::runtime_error(what + ": no node " + std::to_string(channel.target_node));
    if (channel.sampler < 0 || static_cast<std::size_t>(channel.sampler) >= animation.samplers.size())
        throw std::runtime_error(what + ": no sampler " + std::to_string(channel.sampler));
    const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<std::size_t>(channel.sampler)];
    if (sampler.interpolation != "LINEAR" && sampler.interpolation != "STEP") {
        ignored.insert("animation interpolation " + sampler.interpolation);
        return;
    }
    const bool step = sampler.interpolation == "STEP";
    const std::vector<float> times = reader.Floats(sampler.input, 1, what + " times");
    // The comparison is negated so that equal times are refused too. CurveOf depends on this when
    // it divides by the gap between keys.
    for (std::size_t i = 0; i < times.size(); ++i)
        if (!std::isfinite(times[i]) || (i > 0 && !(times[i] > times[i - 1])))
            throw std::runtime_error(what + ": its key times do not rise");
    if (times.empty()) return;
    const ModelNode& node = model.nodes[static_cast<std::size_t>(channel.target_node)];
    const std::string path = PathOf(model, channel.target_node);
    const std::string& property = channel.target_path;
    // Number of floats in one element of the output accessor. Weights are stored as plain scalars,
    // with all shapes of a key in a row, so their element is 1 and the shape count is applied
    // further down.
    std::size_t perKey = 0;
    if (property == "translation" || property == "scale")
        perKey = 3;
    else if (property == "rotation")
        perKey = 4;
    else if (property == "weights")
        perKey = 1;
    else {
        ignored.insert("animated " + property);
        return;
    }
    const std::vector<float> values =
        reader.Floats(sampler.output, static_cast<int>(perKey), what + " values");
    const std::size_t outputs = values.size() / perKey;
    if (property == "weights") {
        // The mesh index was checked in ImportModel before the animations, so only the -1 of an
        // empty node needs handling. Such a node has no shapes, and weights aimed at it throw.
        const std::size_t shapes =
            node.mesh >= 0 ? model.meshes[static_cast<std::size_t>(node.mesh)].blendShapes.size() : 0;
        if (shapes == 0 || outputs != times.size() * shapes)
            throw std::runtime_error(what + ": " + std::to_string(outputs) + " weights for " +
                                     std::to_string(times.size()) + " keys of " + std::to_string(shapes) +
                                     " blend shapes");
        for (std::size_t s = 0; s < shapes; ++s) {
            std::vector<float> percent;
            // Picks every shapes-th value: with 3 shapes, shape 1 at key 1 is values[1 * 3 + 1],
            // the fifth value. File weights run from 0 to 1 for the usual range, so 0.25 becomes
            // 25 percent.
            for (std::size_t k = 0; k < times.size(); ++k)
                percent.push_back(values[k * shapes + s] * 100.0f);
            animation::AnimationCurveBinding binding;
            binding.path = path;
            binding.property = "blendShape";
            binding.index = static_cast<int>(s);
            binding.curve = CurveOf(times, percent, step);
            clip.curves.push_back(std::move(binding));
        }
        return;
    }
    // CurveOf reads a value for each time by index, so a shorter output would be read past its
    // end.
    if (outputs != times.size())
        throw std::runtime_error(what + ": " + std::to_string(outputs) + " values for " +
                                 std::to_string(times.size()) + " keys");
    if (property == "rotation")
        AddRotation(clip, path, times, values, step);
    else
        AddCurves(clip, path, property == "translation" ? "position" : "scale", times,
                  Split(values, 3, property == "translation"), step);
}

} // namespace

// Needs the nodes and meshes already in out, since channels look up paths and blend-shape counts
// there.
void ImportAnimations(const tinygltf::Model& file, const AccessorReader& reader,
                      std::set<std::string>& ignored, ModelData& out) {
    for (std::size_t a = 0; a < file.animations.size(); ++a) {
        const tinygltf::Animation& animation = file.animations[a];
        ModelClip clip;
        clip.name = animation.name.empty() ? "Animation " + std::to_string(a) : animation.name;
        for (std::size_t c = 0; c < animation.channels.size(); ++c)
            ImportChannel(animation, animation.channels[c], reader, ignored, out,
                          "animation '" + clip.name + "' channel " + std::to_string(c), clip.clip);
        // Added even when every channel was skipped, so clip positions match the animations of the
        // file.
        out.clips.push_back(std::move(clip));
    }
}

} // namespace engine::render::gltf
