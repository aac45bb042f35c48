// One frame of a scene of 1,000 objects with 3 components each, stepped by the engine's world,
// against a plain loop doing the same work on flat arrays.
//
// How to read it: both benchmarks report "per_object", the time of one frame divided by the
// 1,000 objects. The engine's overhead is FrameStep/Engine per_object divided by
// FrameStep/Baseline per_object from the same run (we aim for at most 1.5). "allocs_per_frame"
// is the engine's heap allocations per frame in steady state, counted over the timed frames
// after a short warm-up; we aim for 0. Run with
//   --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// and compare the medians.
//
// Both sides run the very same component logic (the *Logic structs below, templated on the
// transform they touch), and the baseline composes parent-relative poses exactly as
// engine::Transform does, walking the parent chain on every read. Before benchmarking, the
// program steps both for a few frames and refuses to run if their results differ.

#include "bench/AllocationCounter.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr int kObjects = 1000;
constexpr int kRoots = 10;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmupFrames = 8;
// Objects that wander further than this (squared, local units) go back home.
constexpr float kStraySqr = 64.0f;

// ---------------------------------------------------------------- the scene's shape

struct ObjectSpec {
    int parent; // index of an earlier object, or -1 for a root
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// A few roots, each carrying chains of two or three objects hanging below it (depths 1-3),
// in creation order so a parent always comes before its children.
std::vector<ObjectSpec> SceneLayout() {
    std::vector<int> parents(kRoots, -1);
    for (int chain = 0; static_cast<int>(parents.size()) < kObjects; ++chain) {
        const int length = chain % 2 == 0 ? 2 : 3;
        int above = chain % kRoots;
        for (int d = 0; d < length && static_cast<int>(parents.size()) < kObjects; ++d) {
            parents.push_back(above);
            above = static_cast<int>(parents.size()) - 1;
        }
    }
    std::vector<ObjectSpec> specs;
    specs.reserve(parents.size());
    for (int i = 0; i < kObjects; ++i) {
        const float f = static_cast<float>(i);
        ObjectSpec spec;
        spec.parent = parents[static_cast<std::size_t>(i)];
        spec.position = {static_cast<float>(i % 7) * 0.5f, static_cast<float>(i % 5) * 0.25f,
                         static_cast<float>(i % 3)};
        spec.rotation = Quaternion::FromEuler(static_cast<float>((i * 7) % 360),
                                              static_cast<float>((i * 13) % 360), f * 0.1f);
        spec.scale = i % 4 == 0 ? Vector3(1.25f, 1.0f, 0.8f) : Vector3::One;
        specs.push_back(spec);
    }
    return specs;
}

// ---------------------------------------------------------------- the shared component logic

// Drifts along its world facing and turns a little; goes home when it strays.
struct DriftLogic {
    Vector3 offset;
    Quaternion spin;
    Vector3 home;
    float trace = 0.0f;

    template <class T> void Frame(T& t) {
        const Vector3 p = t.Position();
        const Quaternion q = t.Rotation();
        t.SetLocalPosition(t.LocalPosition() + q * offset);
        t.SetLocalRotation(t.LocalRotation() * spin);
        trace += p.x;
    }
    template <class T> void Late(T& t) {
        if (t.LocalPosition().SqrMagnitude() > kStraySqr) t.SetLocalPosition(home);
    }
};

// Springs back towards the world origin while turning about the parent's axes; keeps the
// rotation unit length.
struct SpringLogic {
    Vector3 offset;
    Quaternion spin;
    float trace = 0.0f;

    template <class T> void Frame(T& t) {
        const Vector3 p = t.Position();
        const Quaternion q = t.Rotation();
        t.SetLocalPosition(t.LocalPosition() + offset - p * 0.001f);
        t.SetLocalRotation(spin * t.LocalRotation());
        trace += q.w;
    }
    template <class T> void Late(T& t) { t.SetLocalRotation(t.LocalRotation().Normalized()); }
};

// Bobs and turns, and tracks how far its object moved in the world this frame.
struct TrackLogic {
    Vector3 offset;
    Quaternion spin;
    Vector3 home;
    Vector3 last;
    float trace = 0.0f;

    template <class T> void Frame(T& t) {
        const Vector3 p = t.Position();
        const Quaternion q = t.Rotation();
        t.SetLocalPosition(t.LocalPosition() + offset);
        t.SetLocalRotation(t.LocalRotation() * spin);
        trace += Vector3::Dot(p, q * Vector3::Forward);
    }
    template <class T> void Late(T& t) {
        const Vector3 p = t.Position();
        trace += (p - last).SqrMagnitude();
        last = p;
        if (t.LocalPosition().SqrMagnitude() > kStraySqr) t.SetLocalPosition(home);
    }
};

DriftLogic MakeDrift(int i, const ObjectSpec& spec) {
    return {Vector3(0.01f, 0.0f, 0.005f * static_cast<float>(i % 3)),
            Quaternion::FromEuler(0.0f, 0.5f + 0.1f * static_cast<float>(i % 5), 0.0f), spec.position};
}
SpringLogic MakeSpring(int i, const ObjectSpec&) {
    return {Vector3(0.0f, 0.004f, 0.0f), Quaternion::FromEuler(0.2f * static_cast<float>(i % 4), 0.0f, 0.3f)};
}
TrackLogic MakeTrack(int, const ObjectSpec& spec) {
    return {Vector3(0.0f, 0.002f, -0.01f), Quaternion::FromEuler(0.0f, 0.0f, 0.25f), spec.position,
            Vector3::Zero};
}

// ---------------------------------------------------------------- engine side

template <class Logic> class EngineStepper final : public engine::Component {
public:
    explicit EngineStepper(Logic logic) : _logic(logic) {}
    void FrameStep() override { _logic.Frame(GetTransform()); }
    void LateFrameStep() override { _logic.Late(GetTransform()); }
    float Trace() const { return _logic.trace; }

private:
    Logic _logic;
};

struct EngineScene {
    std::vector<engine::SceneObject*> objects;
    std::vector<const engine::Component*> components;
};

EngineScene BuildEngineScene(engine::World& world, const std::vector<ObjectSpec>& specs) {
    EngineScene scene;
    for (int i = 0; i < kObjects; ++i) {
        const ObjectSpec& spec = specs[static_cast<std::size_t>(i)];
        engine::SceneObject* parent =
            spec.parent >= 0 ? scene.objects[static_cast<std::size_t>(spec.parent)] : nullptr;
        engine::SceneObject& object = world.CreateObject("Object", parent);
        engine::Transform& t = object.GetTransform();
        t.SetLocalPosition(spec.position);
        t.SetLocalRotation(spec.rotation);
        t.SetLocalScale(spec.scale);
        scene.components.push_back(&object.Attach<EngineStepper<DriftLogic>>(MakeDrift(i, spec)));
        scene.components.push_back(&object.Attach<EngineStepper<SpringLogic>>(MakeSpring(i, spec)));
        scene.components.push_back(&object.Attach<EngineStepper<TrackLogic>>(MakeTrack(i, spec)));
        scene.objects.push_back(&object);
    }
    return scene;
}

// ---------------------------------------------------------------- baseline side

struct FlatNode {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    int parent;
};

// The same reads and writes as engine::Transform, on one node of a flat array.
class FlatTransform {
public:
    FlatTransform(std::vector<FlatNode>& nodes, int index) : _nodes(nodes.data()), _index(index) {}

    const Vector3& LocalPosition() const { return _nodes[_index].position; }
    void SetLocalPosition(const Vector3& position) { _nodes[_index].position = position; }
    const Quaternion& LocalRotation() const { return _nodes[_index].rotation; }
    void SetLocalRotation(const Quaternion& rotation) { _nodes[_index].rotation = rotation; }

    Vector3 Position() const {
        const FlatNode& self = _nodes[_index];
        return self.parent >= 0 ? TransformPoint(self.parent, self.position) : self.position;
    }
    Quaternion Rotation() const {
        Quaternion rotation = _nodes[_index].rotation;
        for (int p = _nodes[_index].parent; p >= 0; p = _nodes[p].parent)
            rotation = _nodes[p].rotation * rotation;
        return rotation;
    }

private:
    // Position, rotation and scale of node i in the world, composed up its parent chain.
    FlatNode WorldPose(int i) const {
        FlatNode pose = _nodes[i];
        for (int p = _nodes[i].parent; p >= 0; p = _nodes[p].parent) {
            const FlatNode& up = _nodes[p];
            pose.position = up.position + up.rotation * Vector3::Scale(up.scale, pose.position);
            pose.rotation = up.rotation * pose.rotation;
            pose.scale = Vector3::Scale(up.scale, pose.scale);
        }
        return pose;
    }
    Vector3 TransformPoint(int i, const Vector3& point) const {
        const FlatNode pose = WorldPose(i);
        return pose.position + pose.rotation * Vector3::Scale(pose.scale, point);
    }

    FlatNode* _nodes;
    int _index;
};

class FlatComponent {
public:
    virtual ~FlatComponent() = default;
    virtual void FrameStep() = 0;
    virtual void LateFrameStep() = 0;
    virtual float Trace() const = 0;
};

template <class Logic> class FlatStepper final : public FlatComponent {
public:
    FlatStepper(FlatTransform transform, Logic logic) : _transform(transform), _logic(logic) {}
    void FrameStep() override { _logic.Frame(_transform); }
    void LateFrameStep() override { _logic.Late(_transform); }
    float Trace() const override { return _logic.trace; }

private:
    FlatTransform _transform;
    Logic _logic;
};

struct FlatScene {
    std::vector<FlatNode> nodes;
    std::vector<std::unique_ptr<FlatComponent>> components;

    void Step() {
        for (auto& c : components)
            c->FrameStep();
        for (auto& c : components)
            c->LateFrameStep();
    }
};

void BuildFlatScene(FlatScene& scene, const std::vector<ObjectSpec>& specs) {
    scene.nodes.reserve(specs.size());
    for (const ObjectSpec& spec : specs)
        scene.nodes.push_back({spec.position, spec.rotation, spec.scale, spec.parent});
    for (int i = 0; i < kObjects; ++i) {
        const ObjectSpec& spec = specs[static_cast<std::size_t>(i)];
        const FlatTransform t(scene.nodes, i);
        scene.components.push_back(std::make_unique<FlatStepper<DriftLogic>>(t, MakeDrift(i, spec)));
        scene.components.push_back(std::make_unique<FlatStepper<SpringLogic>>(t, MakeSpring(i, spec)));
        scene.components.push_back(std::make_unique<FlatStepper<TrackLogic>>(t, MakeTrack(i, spec)));
    }
}

// ---------------------------------------------------------------- benchmarks

void ReportPerObject(benchmark::State& state) {
    state.counters["per_object"] = benchmark::Counter(
        kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FrameStepEngine(benchmark::State& state) {
    const std::vector<ObjectSpec> specs = SceneLayout();
    engine::World world(std::make_unique<engine::HeadlessBackend>(kFrameSeconds));
    BuildEngineScene(world, specs);
    for (int i = 0; i < kWarmupFrames; ++i)
        world.Step();

    const std::uint64_t before = bench::Allocations();
    for (auto _ : state)
        world.Step();
    const std::uint64_t allocations = bench::Allocations() - before;

    ReportPerObject(state);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void FrameStepBaseline(benchmark::State& state) {
    const std::vector<ObjectSpec> specs = SceneLayout();
    FlatScene scene;
    BuildFlatScene(scene, specs);
    for (int i = 0; i < kWarmupFrames; ++i)
        scene.Step();

    const std::uint64_t before = bench::Allocations();
    for (auto _ : state) {
        scene.Step();
        benchmark::ClobberMemory();
    }
    const std::uint64_t allocations = bench::Allocations() - before;

    ReportPerObject(state);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Finding a component by type, as game code does in its steps: the last of each object's three,
// so every look-up passes over the other two first. Reported per object, like the frame.
void FindByType(benchmark::State& state) {
    const std::vector<ObjectSpec> specs = SceneLayout();
    engine::World world(std::make_unique<engine::HeadlessBackend>(kFrameSeconds));
    const EngineScene scene = BuildEngineScene(world, specs);
    for (auto _ : state)
        for (const engine::SceneObject* o : scene.objects)
            benchmark::DoNotOptimize(o->Get<EngineStepper<TrackLogic>>());
    ReportPerObject(state);
}

BENCHMARK(FrameStepEngine)->Name("FrameStep/Engine");
BENCHMARK(FrameStepBaseline)->Name("FrameStep/Baseline");
BENCHMARK(FindByType)->Name("FrameStep/FindByType");

// Steps both sides for a few frames and compares every component's trace and every pose, so the
// two benchmarks provably do the same arithmetic; also checks that allocations are being counted.
bool SameWork() {
    constexpr int frames = 12;
    const std::vector<ObjectSpec> specs = SceneLayout();
    std::vector<float> engineTraces;
    std::vector<Vector3> enginePositions;
    {
        const std::uint64_t beforeBuild = bench::Allocations();
        engine::World world(std::make_unique<engine::HeadlessBackend>(kFrameSeconds));
        const EngineScene scene = BuildEngineScene(world, specs);
        // Building 1,000 objects allocates; seeing nothing means the counter is not in place and
        // a zero per frame would prove nothing.
        if (bench::Allocations() == beforeBuild) {
            std::fprintf(stderr, "the allocation counter saw no allocation while building the scene\n");
            return false;
        }
        for (int i = 0; i < frames; ++i)
            world.Step();
        for (const engine::Component* c : scene.components) {
            if (auto* d = dynamic_cast<const EngineStepper<DriftLogic>*>(c))
                engineTraces.push_back(d->Trace());
            if (auto* s = dynamic_cast<const EngineStepper<SpringLogic>*>(c))
                engineTraces.push_back(s->Trace());
            if (auto* k = dynamic_cast<const EngineStepper<TrackLogic>*>(c))
                engineTraces.push_back(k->Trace());
        }
        for (const engine::SceneObject* o : scene.objects)
            enginePositions.push_back(o->GetTransform().Position());
    }
    FlatScene flat;
    BuildFlatScene(flat, specs);
    for (int i = 0; i < frames; ++i)
        flat.Step();
    for (std::size_t i = 0; i < flat.components.size(); ++i) {
        if (flat.components[i]->Trace() != engineTraces[i]) {
            std::fprintf(stderr, "baseline and engine differ at component %zu\n", i);
            return false;
        }
    }
    for (int i = 0; i < kObjects; ++i) {
        const Vector3 p = FlatTransform(flat.nodes, i).Position();
        const Vector3& e = enginePositions[static_cast<std::size_t>(i)];
        if (p.x != e.x || p.y != e.y || p.z != e.z) {
            std::fprintf(stderr, "baseline and engine differ at object %d\n", i);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!SameWork()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
