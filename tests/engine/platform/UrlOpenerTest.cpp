#include "engine/platform/UrlOpener.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include <sys/wait.h>

namespace engine::platform {
namespace {

struct Launch {
    std::string program;
    std::vector<std::string> args;
};

class PlatformUrlOpener : public ::testing::Test {
protected:
    void SetUp() override {
        UrlOpener::SetLauncher([this](const std::string& program, const std::vector<std::string>& args) {
            _launches.push_back({program, args});
            return _launcherSucceeds;
        });
    }
    void TearDown() override { UrlOpener::SetLauncher({}); }

    std::vector<Launch> _launches;
    bool _launcherSucceeds = true;
    testsupport::LogCapture _log;
};

TEST_F(PlatformUrlOpener, RefusesEverythingButWebAddresses) {
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://x",
        "https://exa mple.org\n",
        std::string("https://example.org\0.evil", 25),
        "https://example.org/\x7F",
        "https://",
        " https://example.org",
        "-https://example.org",
        "httpsx://example.org",
        "mailto:cat@example.org",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(testing::PrintToString(url));
        _log.Sink().Clear();
        EXPECT_FALSE(UrlOpener::Open(url));
        EXPECT_EQ(_log.Sink().Count(LogLevel::Warning), 1u);
    }
    EXPECT_TRUE(_launches.empty());
}

TEST_F(PlatformUrlOpener, PassesWebAddressesAsOneArgument) {
    const std::string allowed[] = {
        "https://example.org", "HTTP://example.org/a?b=c",
        "hTtPs://example.org/a b;c|d$(x)&e", // shell characters stay inside the one argument
    };
    for (const std::string& url : allowed) {
        SCOPED_TRACE(url);
        _launches.clear();
        EXPECT_TRUE(UrlOpener::Open(url));
        ASSERT_EQ(_launches.size(), 1u);
        EXPECT_EQ(_launches[0].program, "xdg-open");
        EXPECT_EQ(_launches[0].args, std::vector<std::string>{url});
    }
    EXPECT_EQ(_log.Sink().Count(LogLevel::Warning), 0u);
}

TEST_F(PlatformUrlOpener, LauncherFailureIsReported) {
    _launcherSucceeds = false;
    EXPECT_FALSE(UrlOpener::Open("https://example.org"));
    EXPECT_EQ(_log.Sink().Count(LogLevel::Warning), 1u);
}

TEST(PlatformUrlLauncherDeathTest, StartsProgramsAndReportsMissingOnes) {
    EXPECT_TRUE(UrlOpener::LaunchDetached("true", {"https://example.org"}));
    EXPECT_FALSE(UrlOpener::LaunchDetached("cave-paws-no-such-program", {}));
}

TEST(PlatformUrlLauncherDeathTest, LeavesNoChildToReap) {
    // In a process of its own, so that children of other tests cannot be mistaken for ours.
    EXPECT_EXIT(
        {
            const bool started = UrlOpener::LaunchDetached("true", {});
            errno = 0;
            const bool noChild = waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
            std::_Exit(started && noChild ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine::platform
