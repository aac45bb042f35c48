#include "engine/platform/UrlOpener.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
        "https://example.org/\xC2\x9B"
        "2J",                                      // C1 control (CSI)
        "https://example.org/\xE2\x80\xAEgnp.exe", // right-to-left override
        "https://example.org/\xE2\x81\xA6x",       // left-to-right isolate
        "https://example.org/\xFF",                // not UTF-8
        "https://example.org/\xC0\xAF",            // overlong "/"
        "https://example.org/\xE2\x80",            // cut short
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
        "hTtPs://example.org/a b;c|d$(x)&e",  // shell characters stay inside the one argument
        "https://example.org/кот\xC2\xA0дом", // letters and a no-break space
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

// A descriptor the game holds without close-on-exec (a library's file, say) must not reach the
// browser; the started program reports through a FIFO whether it has it.
TEST(PlatformUrlLauncherDeathTest, TheProgramInheritsNoDescriptorOfTheGame) {
    testsupport::TempFolder folder;
    const std::string fifo = (folder.Path() / "report").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int held = open((folder.Path() / "held").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    const int report = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(report, 0);
    const std::string script = "if [ -e /proc/$$/fd/" + std::to_string(held) +
                               " ]; then r=inherited; else r=clean; fi; echo $r > " + fifo;
    ASSERT_TRUE(UrlOpener::LaunchDetached("sh", {"-c", script}));

    // The wait is a safeguard against a shell that never runs, not a timing assumption.
    std::string answer;
    pollfd wait{report, POLLIN, 0};
    while (answer.find('\n') == std::string::npos && poll(&wait, 1, 20000) > 0) {
        char buffer[64];
        const ssize_t n = read(report, buffer, sizeof buffer);
        if (n > 0) answer.append(buffer, static_cast<std::size_t>(n));
        if (n == 0 && (wait.revents & POLLHUP)) break;
    }
    close(report);
    close(held);
    EXPECT_EQ(answer, "clean\n");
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
