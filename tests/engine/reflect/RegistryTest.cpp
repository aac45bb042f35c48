#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::reflect::Argument;
using engine::reflect::CreateAs;
using engine::reflect::TypeOf;
using engine::reflect::TypeRegistry;

// A base that is not registered and sits first, so the registered base below lives at an offset.
struct Header {
    virtual ~Header() = default;
    double stamp = 0.0;
};

struct Shape {
    virtual ~Shape() = default;
    virtual int Corners() const { return 0; }
    std::string label = "shape";
};

struct Square : Header, Shape {
    int Corners() const override { return 4; }
    float side = 1.0f;
};

struct Unrelated {
    int value = 0;
};

// Fields registered out of alphabetical order: declaration order must win.
struct Ordered {
    int zeta = 0;
    int alpha = 0;
    int mid = 0;
};

ENGINE_REFLECT(Shape, "Tests.Reflect.Shape") {
    type.Field("label", &Shape::label);
}
ENGINE_REFLECT(Square, "Tests.Reflect.Square", Shape) {
    type.Field("side", &Square::side);
}
ENGINE_REFLECT(Unrelated, "Tests.Reflect.Unrelated") {
    type.Field("value", &Unrelated::value);
}
ENGINE_REFLECT(Ordered, "Tests.Reflect.Ordered") {
    type.Field("zeta", &Ordered::zeta);
    type.Field("alpha", &Ordered::alpha);
    type.Field("mid", &Ordered::mid);
}

class Speaker : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Reflect.Speaker")
public:
    void Clear() { said.clear(); }
    void Add(int n) { said += "add " + std::to_string(n) + ";"; }
    void Say(const std::string& text, float volume) { said += text + "@" + std::to_string(volume) + ";"; }
    void Flag(bool on, std::string_view why, int times) {
        said += std::string(on ? "on " : "off ") + std::string(why) + " x" + std::to_string(times) + ";";
    }
    void Point(engine::SceneObject* at) { said += "point " + (at ? at->Name() : std::string("null")) + ";"; }
    int Count() const { return static_cast<int>(said.size()); }
    std::string said;
};

ENGINE_REFLECT(Speaker, "Tests.Reflect.Speaker", engine::Component) {
    type.Operation("Clear", &Speaker::Clear);
    type.Operation("Add", &Speaker::Add);
    type.Operation("Say", &Speaker::Say);
    type.Operation("Flag", &Speaker::Flag);
    type.Operation("Point", &Speaker::Point);
    type.Operation("Count", &Speaker::Count);
}

TEST(TypeRegistry, FindsTypesByFullNameAndKnowsTheirBases) {
    const auto* square = TypeRegistry::Find("Tests.Reflect.Square");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square, &TypeOf<Square>());
    EXPECT_EQ(square->Name(), "Tests.Reflect.Square");
    EXPECT_TRUE(square->IsA(TypeOf<Shape>()));
    EXPECT_TRUE(square->IsA(*square));
    EXPECT_FALSE(TypeOf<Shape>().IsA(*square));
    EXPECT_FALSE(square->IsA(TypeOf<Unrelated>()));
    EXPECT_EQ(TypeRegistry::Find("Tests.Reflect.Missing"), nullptr);
    EXPECT_EQ(TypeRegistry::Find(std::type_index(typeid(Square))), square);
}

TEST(TypeRegistry, CreatesByNameAndAdjustsThePointerToTheBase) {
    auto shape = CreateAs<Shape>("Tests.Reflect.Square");
    ASSERT_NE(shape, nullptr);
    auto* square = dynamic_cast<Square*>(shape.get());
    ASSERT_NE(square, nullptr);
    // Shape sits after Header inside Square: a pointer used as-is would land on the wrong base.
    ASSERT_NE(static_cast<void*>(shape.get()), static_cast<void*>(square));
    EXPECT_EQ(shape.get(), static_cast<Shape*>(square));
    EXPECT_EQ(shape->Corners(), 4);
    EXPECT_EQ(shape->label, "shape");

    // Base fields are reached through the same adjustment.
    const auto* label = TypeOf<Square>().FindField("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(TypeOf<Square>().FieldAddress(square, *label), &square->label);
}

TEST(TypeRegistry, RefusesUnknownNamesAndWrongBasesWithAReason) {
    struct Case {
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        {"Tests.Reflect.Nope", "unknown type 'Tests.Reflect.Nope'"},
        {"Tests.Reflect.Unrelated", "type 'Tests.Reflect.Unrelated' is not a 'Tests.Reflect.Shape'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(CreateAs<Shape>(c.name, &error), nullptr) << c.name;
        EXPECT_EQ(error, c.error);
    }
    engine::testing::TestWorld world; // captures the log
    EXPECT_EQ(CreateAs<Shape>("Tests.Reflect.Nope"), nullptr);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "unknown type 'Tests.Reflect.Nope'"));
}

TEST(TypeRegistry, WalksFieldsBasesFirstThenInDeclarationOrder) {
    std::vector<std::string> names;
    Ordered ordered;
    TypeOf<Ordered>().ForEachField(
        &ordered, [&](const engine::reflect::FieldInfo& f, void*) { names.push_back(f.Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"zeta", "alpha", "mid"}));

    names.clear();
    Square square;
    TypeOf<Square>().ForEachField(
        &square, [&](const engine::reflect::FieldInfo& f, void*) { names.push_back(f.Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"label", "side"}));
}

TEST(TypeRegistry, InvokesOperationsByNameWithCheckedArguments) {
    engine::testing::TestWorld world;
    auto& target = world.Object("Target");
    auto& speaker = world.Object("Speaker").Attach<Speaker>();
    engine::EngineObject* asObject = &speaker; // the registry finds the dynamic type itself

    struct Case {
        const char* operation;
        std::vector<Argument> args;
        const char* said;  // after the call, or nullptr when it must be refused
        const char* error; // the refusal
    };
    const std::vector<Case> cases = {
        {"Add", {3}, "add 3;", nullptr},
        {"Say", {std::string("hi"), 2}, "hi@2.000000;", nullptr}, // an int reads as a float
        {"Flag", {true, std::string("why"), 2}, "on why x2;", nullptr},
        {"Point", {static_cast<engine::EngineObject*>(&target)}, "point Target;", nullptr},
        {"Point", {std::monostate{}}, "point null;", nullptr},
        {"Count", {}, "", nullptr},
        {"Add", {1.5f}, nullptr, "'Tests.Reflect.Speaker.Add' argument 1 wants int, got float"},
        {"Add", {}, nullptr, "'Tests.Reflect.Speaker.Add' expects 1 argument(s), got 0"},
        {"Point",
         {asObject},
         nullptr,
         "'Tests.Reflect.Speaker.Point' argument 1 wants object, got an object of another type"},
        {"Jump", {}, nullptr, "'Tests.Reflect.Speaker' has no operation 'Jump'"},
    };
    for (const Case& c : cases) {
        speaker.Clear();
        std::string error;
        const bool ok = engine::reflect::InvokeOperation(*asObject, c.operation, c.args, error);
        EXPECT_EQ(ok, c.said != nullptr) << c.operation << ": " << error;
        if (c.said)
            EXPECT_EQ(speaker.said, c.said) << c.operation;
        else
            EXPECT_EQ(error, c.error);
    }
}

TEST(TypeRegistry, EveryRegistrationIsConsistent) {
    EXPECT_EQ(TypeRegistry::Problems(), std::vector<std::string>{});
    // A component's own type name must be the name content uses for it.
    engine::testing::TestWorld world;
    int components = 0;
    for (const auto* type : TypeRegistry::All()) {
        if (!type->IsA(TypeOf<engine::Component>()) || type == &TypeOf<engine::Component>() ||
            !type->CanCreate())
            continue;
        auto component = CreateAs<engine::Component>(type->Name());
        ASSERT_NE(component, nullptr) << type->Name();
        EXPECT_EQ(component->TypeName(), type->Name());
        ++components;
    }
    EXPECT_GT(components, 0);
}

} // namespace
