#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/BlendShapeRenderer.h"
#include "engine/render/Primitives.h"

#include "AnimationTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::SceneObject;
using engine::animation::Animator;

// Stands for the game's animation hooks.
class HookRecorder : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Animation.HookRecorder")
public:
    std::vector<std::string> calls;
    void Step() { calls.push_back("Step"); }
    void Say(const std::string& text) { calls.push_back("Say " + text); }
};

ENGINE_REFLECT(HookRecorder, "Tests.Animation.HookRecorder", engine::Component) {
    type.Operation("Step", &HookRecorder::Step);
    type.Operation("Say", &HookRecorder::Say);
}

int Hash(const char* name) {
    return Animator::StringToHash(name);
}

const char* const CatScene = R"({"objects": [{"name": "Cat", "components": [
    {"$type": "Engine.Animation.Animator", "controller": {"$asset": "Animation/Cat.json"}},
    {"$type": "Tests.Animation.HookRecorder"}],
    "children": [{"name": "Body", "children": [{"name": "Tail"}]}]}]})";

class AnimatorTest : public engine::animationtest::AnimationFixture {
protected:
    Animator& Cat() { return *Find("Cat").Get<Animator>(); }
    SceneObject& Tail() { return Find("Cat/Body/Tail"); }
};

TEST(AnimatorHashTest, NamesHashStablyAndDistinctly) {
    EXPECT_EQ(Hash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(Hash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_EQ(Hash("CharacterType"), Hash("CharacterType"));
    EXPECT_NE(Hash("CaveAction1"), Hash("CaveAction2"));
}

TEST_F(AnimatorTest, IntegerParametersMoveTheStateAlongItsTransitions) {
    DataFiles({{"Animation/Still.json", R"({"$type": "Engine.Animation.AnimationClip", "length": 1})"},
               {"Animation/Jump.json", R"({"$type": "Engine.Animation.AnimationClip", "length": 0.5})"},
               {"Animation/Cat.json", R"({"$type": "Engine.Animation.AnimatorController",
        "parameters": [{"name": "CharacterType"}, {"name": "PortraitAction", "defaultValue": 0}],
        "defaultState": "GameIdle",
        "states": [
            {"name": "Jumping", "clip": {"$asset": "Animation/Jump.json"}, "loop": false},
            {"name": "GameIdle", "clip": {"$asset": "Animation/Still.json"}},
            {"name": "PortraitIdle", "clip": {"$asset": "Animation/Still.json"}},
            {"name": "Happy", "clip": {"$asset": "Animation/Still.json"}},
            {"name": "Angry", "clip": {"$asset": "Animation/Still.json"}}],
        "transitions": [
            {"from": "GameIdle", "to": "PortraitIdle", "duration": 0,
             "conditions": [{"parameter": "CharacterType", "mode": "Equals", "value": 2}]},
            {"from": "PortraitIdle", "to": "Happy", "duration": 0,
             "conditions": [{"parameter": "PortraitAction", "mode": "Equals", "value": 1}]},
            {"from": "Happy", "to": "PortraitIdle", "duration": 0,
             "conditions": [{"parameter": "PortraitAction", "mode": "Less", "value": 1}]},
            {"to": "Angry", "duration": 0,
             "conditions": [{"parameter": "PortraitAction", "mode": "Greater", "value": 1}]},
            {"from": "Jumping", "to": "GameIdle", "exitTime": 1, "duration": 0}]})"}});
    LoadScene(CatScene);
    Animator& animator = Cat();
    EXPECT_EQ(animator.CurrentState().nameHash, Hash("GameIdle")) << "the default state, not the first";
    EXPECT_EQ(animator.GetInteger("CharacterType"), 0);

    struct Case {
        const char* parameter;
        int value;
        const char* state;
    };
    const Case cases[] = {
        {"PortraitAction", 1, "GameIdle"}, // no transition from GameIdle on this parameter
        {"PortraitAction", 0, "GameIdle"}, {"CharacterType", 2, "PortraitIdle"},
        {"PortraitAction", 1, "Happy"},    {"PortraitAction", 0, "PortraitIdle"},
        {"PortraitAction", 2, "Angry"}, // from any state
        {"PortraitAction", 0, "Angry"}, // nothing leads out of Angry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " = " + std::to_string(c.value));
        animator.SetInteger(c.parameter, c.value);
        EXPECT_EQ(animator.GetInteger(Hash(c.parameter)), c.value);
        world.StepFrames(1);
        EXPECT_EQ(animator.CurrentState().nameHash, Hash(c.state));
    }

    animator.SetInteger("CharacterType", 0);
    animator.Play(Hash("Jumping"), 0, 0.0f);
    world.StepFrames(45);
    EXPECT_EQ(animator.CurrentState().nameHash, Hash("Jumping")) << "0.45 s of a 0.5 s clip";
    world.StepFrames(10);
    EXPECT_EQ(animator.CurrentState().nameHash, Hash("GameIdle")) << "left once the clip ended";

    world.Logs().Clear();
    animator.SetInteger("Missing", 1);
    animator.Play(Hash("Missing"));
    EXPECT_EQ(animator.CurrentState().nameHash, Hash("GameIdle"));
    EXPECT_EQ(world.Logs().Count(LogLevel::Warning), 2u);
}

TEST_F(AnimatorTest, StateLengthAndNormalisedTimeFollowTheStateSpeed) {
    DataFiles({{"Animation/Two.json", R"({"$type": "Engine.Animation.AnimationClip", "length": 2})"},
               {"Animation/Cat.json", R"({"$type": "Engine.Animation.AnimatorController", "states": [
            {"name": "Normal", "clip": {"$asset": "Animation/Two.json"}},
            {"name": "Fast", "clip": {"$asset": "Animation/Two.json"}, "speed": 2},
            {"name": "Frozen", "clip": {"$asset": "Animation/Two.json"}, "speed": 0},
            {"name": "Empty"}]})"}});
    LoadScene(CatScene);
    Animator& animator = Cat();
    struct Case {
        const char* state;
        float length;
        float normalizedAfterHalfSecond; // started at 0.5
    };
    const Case cases[] = {
        {"Normal", 2.0f, 0.75f},
        {"Fast", 1.0f, 1.0f},
        {"Frozen", 2.0f, 0.5f},
        {"Empty", 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        animator.Play(Hash(c.state), -1, 0.5f);
        EXPECT_EQ(animator.CurrentState().nameHash, Hash(c.state));
        EXPECT_FLOAT_EQ(animator.CurrentState().length, c.length);
        world.StepFrames(50);
        EXPECT_NEAR(animator.CurrentState().normalizedTime, c.normalizedAfterHalfSecond, 1e-4f);
    }
    EXPECT_TRUE(animator.CurrentState().loop);
    EXPECT_EQ(animator.CurrentState(1).nameHash, 0) << "there is one layer";
}

TEST_F(AnimatorTest, ACrossFadeLastsItsShareOfTheTargetStateAndBlendsLinearly) {
    DataFiles({{"Animation/Rest.json", R"({"$type": "Engine.Animation.AnimationClip", "length": 1, "curves": [
                   {"path": "Body/Tail", "property": "position.x", "curve": [{"time": 0, "value": 0}]}]})"},
               {"Animation/Wag.json", R"({"$type": "Engine.Animation.AnimationClip", "length": 2, "curves": [
                   {"path": "Body/Tail", "property": "position.x", "curve": [{"time": 0, "value": 8}]},
                   {"path": "Body/Tail", "property": "position.z", "curve": [{"time": 0, "value": 4}]}]})"},
               {"Animation/Cat.json", R"({"$type": "Engine.Animation.AnimatorController", "states": [
                   {"name": "Rest", "clip": {"$asset": "Animation/Rest.json"}},
                   {"name": "Wag", "clip": {"$asset": "Animation/Wag.json"}}]})"}});
    LoadScene(CatScene);
    Animator& animator = Cat();
    Tail().GetTransform().SetLocalPosition({0, 0, 2});
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(Tail().GetTransform().LocalPosition().x, 0.0f);

    animator.CrossFade(Hash("Wag"), 0.25f);
    EXPECT_EQ(animator.CurrentState().nameHash, Hash("Wag")) << "the target is current from the start";
    EXPECT_TRUE(animator.InTransition());
    world.StepFrames(25); // half of 0.25 x 2 s
    EXPECT_TRUE(animator.InTransition());
    EXPECT_NEAR(Tail().GetTransform().LocalPosition().x, 4.0f, 1e-3f);
    EXPECT_NEAR(Tail().GetTransform().LocalPosition().z, 3.0f, 1e-3f)
        << "a value only the target animates starts from where the property stood";
    world.StepFrames(23);
    EXPECT_TRUE(animator.InTransition()) << "0.48 s in";
    world.StepFrames(3);
    EXPECT_FALSE(animator.InTransition()) << "0.51 s in";
    EXPECT_FLOAT_EQ(Tail().GetTransform().LocalPosition().x, 8.0f);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.51f / 2.0f, 1e-4f)
        << "the target's playhead ran during the fade";

    engine::Time::SetScale(0.0f);
    animator.CrossFade(Hash("Rest"), 0.25f);
    world.StepFrames(30);
    EXPECT_TRUE(animator.InTransition()) << "a paused game holds the fade";
    EXPECT_FLOAT_EQ(Tail().GetTransform().LocalPosition().x, 8.0f);
    engine::Time::SetScale(1.0f);
}

TEST_F(AnimatorTest, CurvesMoveChildrenBlendShapesAndMaterialFloats) {
    DataFiles({{"Animation/Walk.json", R"({"$type": "Engine.Animation.AnimationClip", "curves": [
        {"path": "Body/Tail", "property": "position.y",
         "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 2, "inTangent": 2}]}},
        {"path": "Body/Tail", "property": "euler.y", "curve": [{"time": 0, "value": 0, "outTangent": 90},
                                                               {"time": 1, "value": 90, "inTangent": 90}]},
        {"path": "Body", "property": "scale.x", "curve": [{"time": 0, "value": 1}, {"time": 1, "value": 3}]},
        {"path": "Body", "property": "blendShape", "index": 1, "curve": [{"time": 0, "value": 50}]},
        {"path": "Body", "property": "material", "name": "_GlitchIntensity",
         "curve": [{"time": 0, "value": 0.75}]},
        {"path": "Body/Ear", "property": "position.x", "curve": [{"time": 0, "value": 5}]},
        {"path": "Body", "property": "colour.r", "curve": [{"time": 0, "value": 1}]}]})"},
               {"Animation/Cat.json", R"({"$type": "Engine.Animation.AnimatorController", "states": [
                   {"name": "Walk", "clip": {"$asset": "Animation/Walk.json"}, "loop": false}]})"}});
    LoadScene(CatScene);
    SceneObject& body = Find("Cat/Body");
    auto& shapes = body.Attach<engine::render::BlendShapeRenderer>();
    shapes.SetBaseMesh(engine::render::Primitives::Box());
    const std::vector<engine::Vector3> deltas(static_cast<std::size_t>(shapes.BaseMesh()->VertexCount()));
    shapes.AddBlendShape("ears", deltas);
    shapes.AddBlendShape("smile", deltas);
    shapes.SetSharedMaterial(std::make_shared<engine::render::Material>("Glitch"));

    world.Logs().Clear();
    world.StepFrames(50);
    const engine::Transform& tail = Tail().GetTransform();
    EXPECT_NEAR(tail.LocalPosition().y, 1.0f, 1e-3f);
    EXPECT_NEAR(tail.LocalEuler().y, 45.0f, 1e-2f);
    EXPECT_NEAR(body.GetTransform().LocalScale().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(shapes.GetBlendShapeWeight(0), 0.0f);
    EXPECT_FLOAT_EQ(shapes.GetBlendShapeWeight(1), 50.0f);
    EXPECT_FLOAT_EQ(shapes.GetMaterial()->GetFloat("_GlitchIntensity"), 0.75f);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 1u) << "the unknown property, once";
    EXPECT_TRUE(world.Logs().ContainsFragment(LogLevel::Error, "unknown property 'colour.r'"));

    world.StepFrames(100);
    EXPECT_FLOAT_EQ(tail.LocalPosition().y, 2.0f) << "a clip that plays once holds its last frame";
}

TEST_F(AnimatorTest, EventsCallOperationsOncePerPass) {
    DataFiles(
        {{"Animation/Meow.json", R"({"$type": "Engine.Animation.AnimationClip", "length": 1, "events": [
                   {"time": 0.25, "operation": "Step"},
                   {"time": 0.5, "operation": "Say", "arguments": [{"kind": 3, "textValue": "meow"}]},
                   {"time": 0.75, "operation": "Purr"}]})"},
         {"Animation/Land.json", R"({"$type": "Engine.Animation.AnimationClip", "length": 0.5, "events": [
                   {"time": 0.5, "operation": "Step"}]})"},
         {"Animation/Cat.json", R"({"$type": "Engine.Animation.AnimatorController", "states": [
                   {"name": "Meow", "clip": {"$asset": "Animation/Meow.json"}},
                   {"name": "Land", "clip": {"$asset": "Animation/Land.json"}, "loop": false}]})"}});
    LoadScene(CatScene);
    auto& hooks = *Find("Cat").Get<HookRecorder>();
    world.StepFrames(60);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"Step", "Say meow"}));

    hooks.calls.clear();
    world.StepFrames(200); // 2.6 s in: two more passes over the first quarter and the half
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"Step", "Say meow", "Step", "Say meow"}));
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning,
                                      "Animation event 'Purr' has no receiver on 'Cat' or its parents"));

    hooks.calls.clear();
    Cat().Play(Hash("Land"));
    world.StepFrames(51);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"Step"}))
        << "an event on the last frame fires on arrival";
    world.StepFrames(50);
    EXPECT_EQ(hooks.calls.size(), 1u) << "and only once";
}

TEST_F(AnimatorTest, EventsGoToTheNearestParentWithAReceiverWhenTheAnimatorsObjectHasNone) {
    DataFiles({{"Animation/Paw.json", R"({"$type": "Engine.Animation.AnimationClip", "length": 1, "events": [
                   {"time": 0.25, "operation": "Step"}]})"},
               {"Animation/Cat.json", R"({"$type": "Engine.Animation.AnimatorController", "states": [
                   {"name": "Paw", "clip": {"$asset": "Animation/Paw.json"}}]})"}});
    LoadScene(R"({"objects": [{"name": "Rig", "components": [{"$type": "Tests.Animation.HookRecorder"}],
        "children": [{"name": "Cat", "components": [{"$type": "Tests.Animation.HookRecorder"}],
          "children": [{"name": "Body", "children": [{"name": "Model", "components": [
            {"$type": "Engine.Animation.Animator", "controller": {"$asset": "Animation/Cat.json"}}]}]}]}]}]})");
    world.StepFrames(30);
    EXPECT_EQ(Find("Rig/Cat").Get<HookRecorder>()->calls, std::vector<std::string>{"Step"});
    EXPECT_TRUE(Find("Rig").Get<HookRecorder>()->calls.empty()) << "only the nearest receiver";
}

TEST_F(AnimatorTest, ContentPlaysAndCrossFadesStatesByName) {
    DataFiles({{"Animation/One.json", R"({"$type": "Engine.Animation.AnimationClip", "length": 1})"},
               {"Animation/Cat.json", R"({"$type": "Engine.Animation.AnimatorController", "states": [
                   {"name": "Idle", "clip": {"$asset": "Animation/One.json"}},
                   {"name": "Run", "clip": {"$asset": "Animation/One.json"}}]})"}});
    LoadScene(CatScene);
    Animator& animator = Cat();
    using engine::reflect::Argument;
    std::string error;
    ASSERT_TRUE(
        engine::reflect::InvokeOperation(animator, "Play", std::vector<Argument>{std::string("Run")}, error))
        << error;
    EXPECT_EQ(animator.CurrentState().nameHash, Hash("Run"));
    ASSERT_TRUE(engine::reflect::InvokeOperation(animator, "Play",
                                                 std::vector<Argument>{Hash("Idle"), 0, 0.5f}, error))
        << error;
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0.5f);
    ASSERT_TRUE(engine::reflect::InvokeOperation(
        animator, "CrossFade", std::vector<Argument>{std::string("Run"), 0.5f, 0, 0.25f}, error))
        << error;
    EXPECT_TRUE(animator.InTransition());
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0.25f);
    EXPECT_FALSE(engine::reflect::InvokeOperation(animator, "Play", std::vector<Argument>{true}, error));
    EXPECT_EQ(error, "'Engine.Animation.Animator.Play' argument 1 wants int, got bool");
}

} // namespace
