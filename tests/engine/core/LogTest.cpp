/*
 * Checks how a log entry becomes a line of text, first through FormatLine alone and then through a
 * FileSink registered with Log. The second test also finds the sink's open descriptor through
 * /proc, and reads the file back after the sink has been removed.
 */
#include "engine/core/Log.h"

#include "../platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

// Untrusted texts (a stored language, an asset address) must never forge a line or reach the
// terminal as escape codes; printable UTF-8 stays as it is.
TEST(Log, LinesEscapeControlCharactersAndKeepPrintableText) {
    struct Case {
        const char* name;
        std::string text;
        std::string context;
        std::string line;
    };
    // The NUL text gives its length, 8, because a string made from the bare literal would stop at
    // the NUL. The C1 text is split after \x9B because a hex escape takes in every hex digit that
    // follows, here the 2.
    const Case cases[] = {
        {"forged line and terminal codes", "en\x1b[2J\n[Error] forged line", "",
         "[Warning] en\\x1B[2J\\x0A[Error] forged line"},
        {"NUL, tab, carriage return, DEL", std::string("a\0b\tc\rd\x7f", 8), "",
         "[Warning] a\\x00b\\x09c\\x0Dd\\x7F"},
        {"C1 controls as code points",
         "csi \xC2\x9B"
         "2J nel \xC2\x85 end \xC2\x9F",
         "", "[Warning] csi \\x9B2J nel \\x85 end \\x9F"},
        {"printable UTF-8 and invalid bytes untouched", "Назад \xC2\xA0 \xE2\x80\xAE \xff", "",
         "[Warning] Назад \xC2\xA0 \xE2\x80\xAE \xff"},
        {"the context is escaped too", "text", "Cat\nName", "[Warning] text (Cat\\x0AName)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Log::FormatLine({LogLevel::Warning, c.text, c.context}), c.line);
    }
}

TEST(Log, TheFileSinkWritesOneLinePerEntryAndClosesOnExec) {
    platform::testsupport::TempFolder folder;
    const std::string path = (folder.Path() / "game.log").string();
    {
        auto sink = std::make_shared<FileSink>(path);
        ASSERT_TRUE(sink->Ok());
        Log::AddSink(sink);
        Log::Error("first\nsecond");
        Log::Info("third");
        Log::RemoveSink(sink);

        // The sink's descriptor is the one open on the file.
        bool found = false;
        // Descriptors 0 to 2 are by convention the standard streams, so the search starts at 3.
        for (int fd = 3; fd < 1024 && !found; ++fd) {
            char target[4096];
            const std::string link = "/proc/self/fd/" + std::to_string(fd);
            // readlink adds no terminating NUL, so the text is built from the returned length. A
            // number with no open descriptor gives -1 and is skipped.
            const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
            if (n <= 0 || std::string(target, static_cast<std::size_t>(n)) != path) continue;
            found = true;
            EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "a started browser would inherit the log";
        }
        EXPECT_TRUE(found);
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Error] first\\x0Asecond\n[Info] third\n");
}

} // namespace
} // namespace engine
