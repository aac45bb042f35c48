#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::platform {

namespace {

struct LauncherState {
    std::mutex mutex;
    UrlOpener::Launcher launcher;
};

LauncherState& State() {
    static LauncherState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
        const char lower = (t >= 'A' && t <= 'Z') ? static_cast<char>(t - 'A' + 'a') : t;
        return lower == p;
    });
}

// The bidirectional formatting characters, which can make an address read as another one.
bool IsBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Well-formed UTF-8 with no control character (C0, DEL, C1) and no bidirectional formatting.
bool IsPlainText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const char32_t c = text::DecodeAt(text, i, length);
        if (c == text::InvalidCodePoint || c < 0x20 || (c >= 0x7F && c <= 0x9F) || IsBidiControl(c))
            return false;
        i += length;
    }
    return true;
}

// Runs in the forked children only: nothing here may allocate or take a lock.
[[noreturn]] void ExecChild(char* const* argv, int errorPipe) {
    setsid(); // the browser must not die with the game's terminal
    // The browser gets no descriptor of the game's (the log, save files, sockets) but the three
    // standard ones; the error pipe is close-on-exec already.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        if (devNull > STDERR_FILENO) close(devNull);
    }
    execvp(argv[0], argv);
    const int error = errno;
    [[maybe_unused]] const auto ignored = write(errorPipe, &error, sizeof error);
    _exit(127);
}

} // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    return !rest.empty() && IsPlainText(url);
}

bool UrlOpener::Open(std::string_view url) {
    // The URL itself stays out of the log: it may carry tokens, and refused ones may carry control
    // characters.
    if (url.empty()) {
        Log::Warning("Refused to open an empty URL");
        return false;
    }
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open a URL that is not a plain http or https address");
        return false;
    }
    Launcher launcher;
    {
        std::lock_guard lock(State().mutex);
        launcher = State().launcher;
    }
    const std::string program = "xdg-open";
    const std::vector<std::string> args{std::string(url)};
    const bool started = launcher ? launcher(program, args) : LaunchDetached(program, args);
    if (!started) Log::Warning("Could not start the browser to open a URL");
    return started;
}

void UrlOpener::SetLauncher(Launcher launcher) {
    std::lock_guard lock(State().mutex);
    State().launcher = std::move(launcher);
}

bool UrlOpener::LaunchDetached(const std::string& program, const std::vector<std::string>& args) {
    // argv is built before forking: the children may not allocate.
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    storage.push_back(program);
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(storage.size() + 1);
    for (std::string& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; a successful exec closes it (close-on-exec).
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;

    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return false;
    }
    if (child == 0) {
        // Double fork: the grandchild is adopted by init, so nobody has to wait for the browser.
        close(pipeEnds[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) ExecChild(argv.data(), pipeEnds[1]);
        if (grandchild < 0) {
            const int error = errno;
            [[maybe_unused]] const auto ignored = write(pipeEnds[1], &error, sizeof error);
        }
        _exit(0);
    }

    close(pipeEnds[1]);
    // The middle child exits at once; reaping it keeps no zombie. ECHILD means SIGCHLD is ignored.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(pipeEnds[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(pipeEnds[0]);
    return got == 0;
}

} // namespace engine::platform
