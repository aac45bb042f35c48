// The desktop advert stand-in: what a load and a show answer in each mode, in which order the
// notifications come, and that they arrive from the frame loop on the main thread, never inside
// the call that caused them.
#include "engine/platform/RewardedAdvert.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertOverlay.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Reachability.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/UiDocument.h"
#include "engine/ui/controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::platform::AdvertMode;
using engine::platform::AdvertOverlay;
using engine::platform::Adverts;
using engine::platform::RewardedAdvert;
using engine::platform::RewardedAdvertLoader;

// Puts the process-wide advert state and the network answer back after each test.
struct AdvertScope {
    explicit AdvertScope(std::optional<AdvertMode> mode) { Adverts::SetModeOverride(mode); }
    ~AdvertScope() {
        Adverts::Reset();
        engine::platform::Reachability::SetOverride(std::nullopt);
    }
};

// Every notification of a loader and its advert, in arrival order, each checked for the thread.
struct Recorder {
    std::vector<std::string> heard;
    std::shared_ptr<RewardedAdvert> advert;
    std::thread::id main = std::this_thread::get_id();

    void Note(std::string what) {
        EXPECT_EQ(std::this_thread::get_id(), main) << what;
        heard.push_back(std::move(what));
    }
    void Listen(RewardedAdvertLoader& loader) {
        loader.OnLoaded.Add([this](const std::shared_ptr<RewardedAdvert>& loaded) {
            Note("loaded " + loaded->UnitId());
            advert = loaded;
            advert->OnShown.Add([this] { Note("shown"); });
            advert->OnClicked.Add([this] { Note("clicked"); });
            advert->OnImpression.Add([this](const std::string& data) { Note("impression " + data); });
            advert->OnFailedToShow.Add([this](const std::string& why) { Note("failed to show: " + why); });
            advert->OnRewarded.Add([this](const engine::platform::AdReward& reward) {
                Note("rewarded " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
            });
            advert->OnDismissed.Add([this](const engine::platform::AdEventArgs&) { Note("dismissed"); });
        });
        loader.OnFailedToLoad.Add([this](const std::string& why) { Note("failed to load: " + why); });
    }
};

// A world with the advert switch set, and a loader whose notifications a recorder hears.
struct AdvertRig {
    engine::testing::TestWorld world;
    AdvertScope scope;
    std::shared_ptr<RewardedAdvertLoader> loader = std::make_shared<RewardedAdvertLoader>();
    Recorder recorder;

    explicit AdvertRig(std::optional<AdvertMode> mode) : scope(mode) { recorder.Listen(*loader); }
    void Load(const std::string& unit = "unit-1") { loader->Load(Adverts::BuildRequest(unit)); }
};

const std::string Impression = "impression {\"adUnitId\":\"unit-1\",\"adType\":\"rewarded\"}";

AdvertOverlay* OverlayOf(engine::testing::TestWorld& world) {
    return world->FindFirst<AdvertOverlay>();
}

std::string LabelText(AdvertOverlay& overlay, const char* name) {
    auto* document = overlay.Owner().Get<engine::ui::UiDocument>();
    auto label = std::dynamic_pointer_cast<engine::ui::Label>(
        engine::testing::UiDriver(document->Root()).Find(name));
    return label ? label->Text() : std::string("no ") + name;
}

std::string CountdownText(AdvertOverlay& overlay) {
    return LabelText(overlay, "advertCountdown");
}

TEST(RewardedAdvertTest, AWatchedAdvertCountsDownOnTopAndNotifiesInOrderFromTheFrameLoop) {
    AdvertRig rig(AdvertMode::Online);
    auto& world = rig.world;
    auto& recorder = rig.recorder;

    rig.Load();
    EXPECT_TRUE(recorder.heard.empty()) << "no answer inside Load";
    world.StepFrames(1);
    ASSERT_EQ(recorder.heard, (std::vector<std::string>{"loaded unit-1"}));

    recorder.advert->Show();
    EXPECT_EQ(recorder.heard.size(), 1u) << "no notification inside Show";
    AdvertOverlay* overlay = OverlayOf(world);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Owner().Get<engine::ui::UiDocument>()->sortOrder, AdvertOverlay::SortOrder);
    EXPECT_EQ(CountdownText(*overlay), "Reward in 5 s");
    world.StepFrames(1);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"loaded unit-1", "shown", Impression}));

    // The countdown runs on the real clock, so a stopped game clock does not hold it.
    engine::Time::SetScale(0.0f);
    world.StepSeconds(2.5);
    EXPECT_EQ(CountdownText(*OverlayOf(world)), "Reward in 3 s");
    world.StepSeconds(RewardedAdvert::Length);
    world.StepFrames(2);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"loaded unit-1", "shown", Impression,
                                                        "rewarded continue 1", "dismissed"}));
    EXPECT_EQ(OverlayOf(world), nullptr);
    EXPECT_FALSE(recorder.advert->IsShowing());

    // An advert plays once.
    recorder.advert->Show();
    world.StepFrames(1);
    EXPECT_EQ(recorder.heard.back(), "failed to show: The advert was already shown");
}

std::string TitleText(AdvertOverlay& overlay) {
    return LabelText(overlay, "advertTitle");
}

// The game hands the page its words before the show; a countdown that cannot take the seconds is
// replaced by the page's own, and the advert still runs to its reward.
TEST(RewardedAdvertTest, ThePageShowsTheCaptionsItWasGiven) {
    struct Case {
        const char* what;
        engine::platform::AdvertCaptions captions;
        const char* title;
        const char* countdown;
        const char* error;
    } cases[] = {
        {"the page's own", {}, "Advert", "Reward in 5 s", nullptr},
        {"another language", {"Реклама", "Награда через {0} с"}, "Реклама", "Награда через 5 с", nullptr},
        {"a countdown with a placeholder past the seconds",
         {"Реклама", "Награда через {1} с"},
         "Реклама",
         "Reward in 5 s",
         "The advert countdown does not format: placeholder {1} has no argument (1 given) in \"Награда через "
         "{1} с\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdvertRig rig(AdvertMode::Online);
        auto& world = rig.world;
        auto& recorder = rig.recorder;
        rig.Load();
        world.StepFrames(1);
        ASSERT_NE(recorder.advert, nullptr);
        recorder.advert->SetCaptions(c.captions);
        recorder.advert->Show();
        AdvertOverlay* overlay = OverlayOf(world);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(TitleText(*overlay), c.title);
        EXPECT_EQ(CountdownText(*overlay), c.countdown);
        const auto errors = world.Logs().Count(engine::LogLevel::Error);
        if (c.error) {
            ASSERT_EQ(errors, 1u);
            EXPECT_EQ(world.Logs().Entries().back().text, c.error);
        } else {
            EXPECT_EQ(errors, 0u);
        }
        world.StepSeconds(RewardedAdvert::Length + 0.5);
        EXPECT_EQ(recorder.heard.at(recorder.heard.size() - 2), "rewarded continue 1");
    }
}

TEST(RewardedAdvertTest, ClosingItEarlyDismissesWithoutTheReward) {
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close button" : "dismiss-early switch");
        AdvertRig rig(byButton ? AdvertMode::Online : AdvertMode::DismissEarly);
        auto& world = rig.world;
        auto& recorder = rig.recorder;
        rig.Load();
        world.StepFrames(1);
        ASSERT_NE(recorder.advert, nullptr);
        recorder.advert->Show();
        if (byButton) {
            world.StepSeconds(1.0);
            auto* document = OverlayOf(world)->Owner().Get<engine::ui::UiDocument>();
            engine::testing::UiDriver ui(document->Root());
            ASSERT_TRUE(ui.Click("advertScreen"));
            ASSERT_TRUE(ui.Click("advertCloseButton"));
        }
        world.StepFrames(3);
        const std::vector<std::string> expected =
            byButton ? std::vector<std::string>{"loaded unit-1", "shown", Impression, "clicked", "dismissed"}
                     : std::vector<std::string>{"loaded unit-1", "shown", Impression, "dismissed"};
        EXPECT_EQ(recorder.heard, expected);
        EXPECT_EQ(OverlayOf(world), nullptr);
    }
}

TEST(RewardedAdvertTest, TheSwitchAndTheNetworkDecideWhatLoadAndShowAnswer) {
    struct Case {
        std::optional<AdvertMode> mode;
        bool interfacesUp; // what Reachability finds when the mode leaves it to the machine
        bool reachable;
        const char* unit;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {std::nullopt, false, false, "unit-1", {"failed to load: No network connection"}},
        {std::nullopt, true, true, "unit-1", {"loaded unit-1", "shown", Impression}},
        {AdvertMode::Offline, true, false, "unit-1", {"failed to load: No network connection"}},
        {AdvertMode::Online, false, true, "unit-1", {"loaded unit-1", "shown", Impression}},
        {AdvertMode::FailLoad, false, true, "unit-1", {"failed to load: No advert to fill the request"}},
        {AdvertMode::FailShow,
         false,
         true,
         "unit-1",
         {"loaded unit-1", "failed to show: The advert could not be shown"}},
        {AdvertMode::Online, true, true, "", {"failed to load: The advert unit id is empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        AdvertRig rig(c.mode);
        auto& world = rig.world;
        auto& recorder = rig.recorder;
        engine::platform::Reachability::SetOverride(c.interfacesUp);
        EXPECT_EQ(Adverts::IsNetworkReachable(), c.reachable);
        rig.Load(c.unit);
        world.StepFrames(1);
        if (recorder.advert) recorder.advert->Show();
        world.StepFrames(1);
        EXPECT_EQ(recorder.heard, c.heard);
    }
}

TEST(RewardedAdvertTest, DestroyTakesTheOverlayAwayAndSilencesWhatIsOnItsWay) {
    AdvertRig rig(AdvertMode::Online);
    auto& world = rig.world;
    auto& recorder = rig.recorder;
    rig.Load();
    world.StepFrames(1);
    recorder.advert->Show();
    recorder.advert->Destroy();
    world.StepFrames(2);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"loaded unit-1"}));
    EXPECT_EQ(OverlayOf(world), nullptr);
}

TEST(RewardedAdvertTest, ConsentAndAgeGoIntoTheRequestsBuiltAfterThem) {
    AdvertScope scope(std::nullopt);
    EXPECT_FALSE(Adverts::IsInitialised());
    Adverts::Initialise({.consentGiven = false, .ageRestricted = false});
    EXPECT_FALSE(Adverts::BuildRequest("u").ageRestricted);
    Adverts::SetAgeRestricted(true);
    EXPECT_TRUE(Adverts::BuildRequest("u").ageRestricted);
    EXPECT_FALSE(Adverts::Consent().consentGiven);

    for (auto [text, mode] :
         {std::pair{"offline", AdvertMode::Offline}, std::pair{"dismiss-early", AdvertMode::DismissEarly}})
        EXPECT_EQ(Adverts::ParseMode(text), mode);
    EXPECT_EQ(Adverts::ParseMode("Offline"), std::nullopt);
}

} // namespace
