// The cat's first clips, kept in its file: a cave idle (breathing, a swaying tail, a blink), a
// trot loop and sitting down. Rigid parts only: clips turn, move and scale nodes and drive the
// body's breathing weights. The cat-animation work adds the rest with the same helpers.

#include "CatClips.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace models {
namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

using Property = Channel::Property;

// Keys every `length / (count - 1)` seconds from 0 to `length`, each from `at(t)`.
Channel Rotations(int node, float length, int count, const std::function<Quaternion(float)>& at) {
    Channel channel;
    channel.node = node;
    channel.property = Property::Rotation;
    for (int i = 0; i < count; ++i) {
        const float t = length * static_cast<float>(i) / static_cast<float>(count - 1);
        channel.times.push_back(t);
        channel.rotations.push_back(at(t));
    }
    return channel;
}

Channel Vectors(int node, Property property, std::vector<float> times, std::vector<Vector3> keys) {
    Channel channel;
    channel.node = node;
    channel.property = property;
    channel.times = std::move(times);
    channel.vectors = std::move(keys);
    return channel;
}

Channel Poses(int node, std::vector<float> times, std::vector<Quaternion> keys) {
    Channel channel;
    channel.node = node;
    channel.property = Property::Rotation;
    channel.times = std::move(times);
    channel.rotations = std::move(keys);
    return channel;
}

class ClipMaker {
public:
    explicit ClipMaker(const Model& cat) : _cat(cat) {}
    int Node(const char* name) const { return _cat.FindNode(name); }
    const NodeDef& Def(const char* name) const { return _cat.nodes[static_cast<std::size_t>(Node(name))]; }

    Clip CaveIdle() const {
        const float length = 4.0f;
        const int keys = 17;
        Clip clip{"CaveIdle", {}};
        // Two slow breaths; the belly follows the ribcage a moment later.
        Channel weights;
        weights.node = Node("Body");
        weights.property = Property::Weights;
        for (int i = 0; i < keys; ++i) {
            const float t = length * static_cast<float>(i) / (keys - 1);
            weights.times.push_back(t);
            const float breath = 0.5f - 0.5f * std::cos(Tau * t / 2.0f);
            const float belly = 0.5f - 0.5f * std::cos(Tau * (t - 0.25f) / 2.0f);
            weights.weights.insert(weights.weights.end(), {60.0f * breath, 45.0f * belly, 30.0f});
        }
        clip.channels.push_back(std::move(weights));
        // The tail sways, each segment a little later and wider than the one before.
        for (int s = 0; s < 5; ++s) {
            const std::string name = "Tail" + std::to_string(s + 1);
            const Quaternion base = Def(name.c_str()).rotation;
            clip.channels.push_back(Rotations(Node(name.c_str()), length, keys, [=](float t) {
                const float sway =
                    (6.0f + 3.0f * static_cast<float>(s)) * std::sin(Tau * t / length - 0.6f * s);
                return Quaternion::AngleAxis(sway, Vector3::Up) * base;
            }));
        }
        clip.channels.push_back(Rotations(Node("Head"), length, keys, [=](float t) {
            return Quaternion::AngleAxis(4.0f * std::sin(Tau * t / length), Vector3::Forward);
        }));
        // One blink near the end.
        for (const char* lid : {"EyelidLeft", "EyelidRight"}) {
            const Vector3 rest = Def(lid).scale;
            clip.channels.push_back(Vectors(Node(lid), Property::Scale, {0.0f, 2.85f, 3.0f, 3.15f, length},
                                            {rest, rest, Vector3::One, rest, rest}));
        }
        return clip;
    }

    Clip Trot() const {
        const float length = 0.6f;
        const int keys = 9;
        Clip clip{"Trot", {}};
        // Diagonal pairs swing together, half a stride apart.
        const std::pair<const char*, float> legs[] = {
            {"LegFrontLeft", 0.0f}, {"LegBackRight", 0.0f}, {"LegFrontRight", 0.5f}, {"LegBackLeft", 0.5f}};
        for (const auto& [leg, phase] : legs)
            clip.channels.push_back(Rotations(Node(leg), length, keys, [=](float t) {
                return Quaternion::AngleAxis(28.0f * std::sin(Tau * (t / length + phase)), Vector3::Right);
            }));
        // The body bobs twice a stride; the tail rides high.
        std::vector<float> times;
        std::vector<Vector3> heights;
        const Vector3 body = Def("Body").position;
        for (int i = 0; i < keys; ++i) {
            const float t = length * static_cast<float>(i) / (keys - 1);
            times.push_back(t);
            heights.push_back(
                body + Vector3{0.0f, 0.012f * (0.5f + 0.5f * std::cos(2.0f * Tau * t / length)), 0.0f});
        }
        clip.channels.push_back(
            Vectors(Node("Body"), Property::Translation, std::move(times), std::move(heights)));
        const Quaternion tail = Def("Tail1").rotation;
        clip.channels.push_back(Rotations(Node("Tail1"), length, keys, [=](float t) {
            return Quaternion::AngleAxis(12.0f + 4.0f * std::sin(Tau * t / length), Vector3::Right) * tail;
        }));
        return clip;
    }

    // Settles onto the haunches in 0.4 s and holds the pose to the end.
    Clip Sit() const {
        Clip clip{"Sit", {}};
        const std::vector<float> times{0.0f, 0.4f, 1.0f};
        auto pose = [&](const char* name, const Quaternion& sitting) {
            const Quaternion standing = Def(name).rotation;
            clip.channels.push_back(Poses(Node(name), times, {standing, sitting, sitting}));
        };
        const float lean = -30.0f; // the front rises
        pose("Body", Quaternion::AngleAxis(lean, Vector3::Right));
        pose("Neck", Quaternion::AngleAxis(-lean * 0.9f, Vector3::Right));
        pose("LegFrontLeft", Quaternion::AngleAxis(-lean, Vector3::Right));
        pose("LegFrontRight", Quaternion::AngleAxis(-lean, Vector3::Right));
        pose("LegBackLeft", Quaternion::AngleAxis(-60.0f, Vector3::Right));
        pose("LegBackRight", Quaternion::AngleAxis(-60.0f, Vector3::Right));
        // The tail comes down and curls round the side.
        pose("Tail1",
             Quaternion::AngleAxis(70.0f, Vector3::Up) * Quaternion::AngleAxis(-20.0f, Vector3::Right));
        for (const char* segment : {"Tail2", "Tail3", "Tail4", "Tail5"})
            pose(segment, Quaternion::AngleAxis(22.0f, Vector3::Up));
        const Vector3 body = Def("Body").position;
        clip.channels.push_back(
            Vectors(Node("Body"), Property::Translation, times,
                    {body, body + Vector3{0.0f, 0.03f, 0.02f}, body + Vector3{0.0f, 0.03f, 0.02f}}));
        // The raised front needs longer forelegs to reach the floor.
        for (const char* leg : {"LegFrontLeft", "LegFrontRight"})
            clip.channels.push_back(Vectors(Node(leg), Property::Scale, times,
                                            {Vector3::One, {1.0f, 1.35f, 1.0f}, {1.0f, 1.35f, 1.0f}}));
        return clip;
    }

private:
    const Model& _cat;
};

} // namespace

void AddCatClips(Model& cat) {
    const ClipMaker maker(cat);
    std::vector<Clip> clips{maker.CaveIdle(), maker.Trot(), maker.Sit()};
    cat.clips = std::move(clips);
}

} // namespace models
