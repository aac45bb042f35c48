/*
 * Runs the manager registry against a real test world and checks creation order, lookup, naming,
 * survival over a scene change and the exact error line of each failure. The managers write their
 * steps through one global journal pointer, which must point at a live vector before
 * CreateManagers runs. The registry asks a TemplateShelf for templates by name; the shelf writes a
 * small document and passes it to the real scene loader. The tests then compare the journal, the
 * names asked for and the world's log with the expected text.
 */
#include "engine/toolkit/ManagerRegistry.h"
#include "engine/reflect/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/testing/TestWorld.h"

#include "ToolkitTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::testing::TestWorld;
using engine::toolkit::ManagerDeclaration;
using engine::toolkit::ManagerRegistry;
using engine::toolkit::Managers;
using engine::toolkit::ManagerSource;
using engine::toolkit::testsupport::Join;

// A global because the registry makes the managers itself from type names, so a test cannot hand
// them a journal. The managers' steps use it without a null check.
std::vector<std::string>* g_journal = nullptr;

// JournalingManager names all three types in its creation step while each of them derives from it,
// so the names have to be declared first.
class AlphaManager;
class BetaManager;
class GammaManager;

// Notes its steps and, in its creation step, which of the three managers it can already see.
template <class Self> class JournalingManager : public engine::toolkit::Manager {
public:
    // The letters are added in the fixed order A, B, G, whatever the order of creation: Beta made
    // after Gamma and Alpha notes "create[AG]". A manager is not findable during its own creation
    // step, so the first one notes "create[]".
    void CreationStep() override {
        std::string seen;
        if (Managers::Find<AlphaManager>()) seen += "A";
        if (Managers::Find<BetaManager>()) seen += "B";
        if (Managers::Find<GammaManager>()) seen += "G";
        g_journal->push_back(Self::StaticTypeName() + ":create[" + seen + "]");
    }
    void EnableStep() override { g_journal->push_back(Self::StaticTypeName() + ":enable"); }
};

class AlphaManager : public JournalingManager<AlphaManager> {
    ENGINE_TYPE_NAME("Tests.Managers.AlphaManager")
};
class BetaManager : public JournalingManager<BetaManager> {
    ENGINE_TYPE_NAME("Tests.Managers.BetaManager")
};
class GammaManager : public JournalingManager<GammaManager> {
    ENGINE_TYPE_NAME("Tests.Managers.GammaManager")
};
// Not a manager: the registry must refuse it.
class PlainComponent : public engine::Component {
    ENGINE_TYPE_NAME("Tests.Managers.PlainComponent")
};

// These names are what declarations and "$type" entries refer to. The base given is Manager
// itself, not the JournalingManager template in between. DeltaManager and EmptyManager are not
// registered here, and the broken cases count on that.
ENGINE_REFLECT(AlphaManager, "Tests.Managers.AlphaManager", engine::toolkit::Manager) {}
ENGINE_REFLECT(BetaManager, "Tests.Managers.BetaManager", engine::toolkit::Manager) {}
ENGINE_REFLECT(GammaManager, "Tests.Managers.GammaManager", engine::toolkit::Manager) {}
ENGINE_REFLECT(PlainComponent, "Tests.Managers.PlainComponent", engine::Component) {}

// Serves "Managers/<Name>" as a template document whose root carries "Tests.Managers.<Name>",
// read by the real scene loader; "Managers/EmptyManager" has no component and other names
// have no template.
class TemplateShelf {
public:
    // Keeps a reference to the list of asked names and a loader tied to the world, so both must
    // outlive the shelf.
    TemplateShelf(TestWorld& world, std::vector<std::string>& asked)
        : _loader(world.GetWorld(), engine::serialize::ContentFiles(world.DataFolder())), _asked(asked) {}

    // Expects a name that starts with "Managers/" and cuts that prefix by length:
    // "Managers/GammaManager" becomes "GammaManager". A null result tells the registry that the
    // template could not be instantiated.
    SceneObject* operator()(const std::string& name, SceneObject* parent) {
        // Noted before the lookup, so names without a template are listed too.
        _asked.push_back(name);
        const std::string shortName = name.substr(std::string("Managers/").size());
        std::string text;
        // Needs its own branch: no such type is registered, so the name would otherwise end in the
        // null result and the "template without the manager" case would get the wrong error.
        if (shortName == "EmptyManager")
            text = R"({"name": "Empty"})";
        else if (engine::reflect::TypeRegistry::Find("Tests.Managers." + shortName))
            text =
                R"({"name": "Instance", "components": [{"$type": "Tests.Managers.)" + shortName + R"("}]})";
        else
            return nullptr;
        return _loader.InstantiateTemplateText(text, name + ".json", parent);
    }

private:
    engine::serialize::SceneLoader _loader;
    std::vector<std::string>& _asked;
};

class ManagerRegistryTest : public ::testing::Test {
protected:
    ManagerRegistryTest() { g_journal = &journal; }
    // This body runs before the members are destroyed, so the world is torn down with a null
    // journal. That works because the managers note only creation and enabling.
    ~ManagerRegistryTest() override { g_journal = nullptr; }

    std::vector<std::string> journal;
    std::vector<std::string> templatesAsked;
    // The order of the members matters: the shelf needs the list and the world, and the registry
    // needs the world and the shelf. They are destroyed in reverse. std::ref makes the registry
    // call this shelf, not a copy of it.
    TestWorld world;
    TemplateShelf shelf{world, templatesAsked};
    ManagerRegistry registry{world.GetWorld(), std::ref(shelf)};
};

// The declared order differs from the alphabetical one, so a registry that sorted its types would
// fail. Each manager is created and enabled before the next begins.
TEST_F(ManagerRegistryTest, CreatesInDeclaredOrderEachSeeingOnlyEarlierOnes) {
    registry.CreateManagers({{"Tests.Managers.GammaManager", ManagerSource::Template},
                             {"Tests.Managers.AlphaManager", ManagerSource::BareObject},
                             {"Tests.Managers.BetaManager", ManagerSource::Template}});

    EXPECT_EQ(Join(journal), "Tests.Managers.GammaManager:create[] Tests.Managers.GammaManager:enable "
                             "Tests.Managers.AlphaManager:create[G] Tests.Managers.AlphaManager:enable "
                             "Tests.Managers.BetaManager:create[AG] Tests.Managers.BetaManager:enable");
    // The bare one never goes through the instantiator.
    EXPECT_EQ(Join(templatesAsked), "Managers/GammaManager Managers/BetaManager");
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ManagerRegistryTest, ManagersAreNamedAfterTheirTypeAndOutliveSceneLoads) {
    registry.CreateManagers({{"Tests.Managers.AlphaManager", ManagerSource::Template},
                             {"Tests.Managers.BetaManager", ManagerSource::BareObject}});
    AlphaManager* alpha = Managers::Find<AlphaManager>();
    BetaManager* beta = Managers::Find<BetaManager>();
    ASSERT_TRUE(alpha && beta);

    world->OpenScene("Game", 1);
    world.StepFrames(1);

    // These must stop the test on a mismatch, because the lines below dereference alpha and beta,
    // which would dangle if the scene change had destroyed them.
    ASSERT_EQ(Managers::Find<AlphaManager>(), alpha);
    ASSERT_EQ(Managers::Find<BetaManager>(), beta);
    // The template's root object is called "Instance", so this name can only come from the
    // registry, which uses the last part of the type name.
    EXPECT_EQ(alpha->Owner().Name(), "AlphaManager");
    EXPECT_EQ(beta->Owner().Name(), "BetaManager");
    for (engine::toolkit::Manager* manager :
         {static_cast<engine::toolkit::Manager*>(alpha), static_cast<engine::toolkit::Manager*>(beta)}) {
        EXPECT_EQ(manager->Owner().Parent(), nullptr);
        EXPECT_EQ(manager->Owner().GetScene()->Index(), -1) << "not in the holder of kept objects";
        EXPECT_TRUE(manager->Running());
    }
}

TEST_F(ManagerRegistryTest, AbsentManagerFindIsSilentAndGetWritesTheRegistryLine) {
    registry.CreateManagers({{"Tests.Managers.AlphaManager", ManagerSource::Template}});

    EXPECT_EQ(Managers::Find<GammaManager>(), nullptr);
    // Covers the creation above as well: a successful one writes nothing to the log.
    EXPECT_TRUE(world.Logs().Entries().empty());

    EXPECT_EQ(Managers::Get<GammaManager>(), nullptr);
    EXPECT_NE(Managers::Get<AlphaManager>(), nullptr);
    const auto entries = world.Logs().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[0].text, "Manager Tests.Managers.GammaManager is not registered.");
}

struct BrokenCase {
    const char* name;
    ManagerDeclaration declaration;
    const char* logged;
};

// DeltaManager fails in both ways: the shelf returns null for its template, and the bare route
// finds no such type. The last case is a fault only because the test declares AlphaManager first
// in every round.
const BrokenCase kBrokenCases[] = {
    {"missing template",
     {"Tests.Managers.DeltaManager", ManagerSource::Template},
     "Manager Tests.Managers.DeltaManager was not created: its template Managers/DeltaManager could not be "
     "instantiated."},
    {"template without the manager",
     {"Tests.Managers.EmptyManager", ManagerSource::Template},
     "Manager Tests.Managers.EmptyManager was not created: template Managers/EmptyManager has no "
     "Tests.Managers.EmptyManager manager on its root object."},
    {"unknown bare type",
     {"Tests.Managers.DeltaManager", ManagerSource::BareObject},
     "Manager Tests.Managers.DeltaManager was not created: unknown type 'Tests.Managers.DeltaManager'."},
    {"bare type that is no manager",
     {"Tests.Managers.PlainComponent", ManagerSource::BareObject},
     "Manager Tests.Managers.PlainComponent was not created: type 'Tests.Managers.PlainComponent' is not a "
     "'Engine.Toolkit.Manager'."},
    {"second of one type",
     {"Tests.Managers.AlphaManager", ManagerSource::BareObject},
     "Manager Tests.Managers.AlphaManager is already registered; the second one is not created."},
};

// Each case sits between a good Alpha and a good Beta in a world of its own. Beta's presence at
// the end shows that the registry carried on after the failure.
TEST(ManagerRegistryFailureTest, AManagerThatCannotBeMadeIsLoggedAndTheRestStillCome) {
    for (const BrokenCase& c : kBrokenCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal, asked;
        TestWorld local;
        TemplateShelf shelf(local, asked);
        ManagerRegistry registry(local.GetWorld(), std::ref(shelf));
        g_journal = &journal;
        registry.CreateManagers({{"Tests.Managers.AlphaManager", ManagerSource::BareObject},
                                 c.declaration,
                                 {"Tests.Managers.BetaManager", ManagerSource::BareObject}});
        // Gives the world a frame to finish removing objects before the root list is checked.
        local.StepFrames(1);
        // The journal belongs to this round of the loop, so the pointer must not survive it.
        g_journal = nullptr;

        EXPECT_TRUE(local.Logs().Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(local.Logs().Count(engine::LogLevel::Error), 1u);
        // Alpha and Beta. In the "second of one type" case the first Alpha still counts once.
        EXPECT_EQ(registry.Entries().size(), 2u);
        EXPECT_NE(Managers::Find<BetaManager>(), nullptr);
        // Nothing half-made is left behind in the scene.
        EXPECT_TRUE(local->ActiveScene().Roots().empty());
    }
}

} // namespace
