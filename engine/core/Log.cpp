/*
 * Fills one reused entry for each log call and hands it to the registered sinks in turn, under one
 * process-wide lock. The level-named calls all go through Log::Write. The stderr and file sinks
 * render the entry with Log::FormatLine, which escapes control characters, while the capture sink
 * stores the unescaped entry and guards it with its own mutex, because its readers do not hold the
 * log's lock. A sink must not call back into the log from Write: the lock is not recursive.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    // The entry handed to the sinks, filled anew for each line under the lock: its strings keep
    // their capacity, so a line logged during play does not allocate.
    LogEntry entry;
};

// Built on first use, so code that logs during static initialisation finds the state ready.
LogState& State() {
    static LogState state;
    return state;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Two hex digits are enough because IsControl accepts nothing above 0x9F: 0x1B gives 1 and B,
// written as \x1B.
void AppendEscaped(std::string& out, char32_t c) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    out += "\\x";
    out += Hex[(c >> 4) & 0xF];
    out += Hex[c & 0xF];
}

// Texts reach the log from save files, content and the network; a control character among them
// would start a forged line or drive the terminal.
void AppendPrintable(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const char32_t c = text::DecodeAt(text, i, length);
        if (c != text::InvalidCodePoint && IsControl(c))
            AppendEscaped(out, c);
        else
            out.append(text, i, length);
        i += length;
    }
}

// Close-on-exec, so that a program the game starts (the browser) does not inherit the log.
std::FILE* OpenForWriting(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "w");
    // fdopen takes over the descriptor only when it succeeds; on failure it must be closed here or
    // it leaks.
    if (!file) ::close(fd);
    return file;
}

} // namespace

void CaptureSink::Write(const LogEntry& entry) {
    std::lock_guard lock(_mutex);
    // Has to copy: the log overwrites the same entry for its next line.
    _entries.push_back(entry);
}

std::vector<LogEntry> CaptureSink::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

// An empty fragment matches any entry of the level.
bool CaptureSink::ContainsFragment(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

std::size_t CaptureSink::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void CaptureSink::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

FileSink::FileSink(const std::string& path) : _file(OpenForWriting(path)) {}

FileSink::~FileSink() {
    if (_file) std::fclose(_file);
}

void FileSink::Write(const LogEntry& entry) {
    // When the file could not be opened, lines are dropped without an error; Ok() is how a caller
    // finds out.
    if (!_file) return;
    const std::string line = Log::FormatLine(entry);
    std::fputs(line.c_str(), _file);
    std::fputc('\n', _file);
    std::fflush(_file);
}

void StderrSink::Write(const LogEntry& entry) {
    const std::string line = Log::FormatLine(entry);
    std::fprintf(stderr, "%s\n", line.c_str());
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Exception: return "Exception";
    }
    // Reached only by a value outside the enumerators.
    return "Info";
}

// A Warning with text "low", a newline, "fuel" and context "Tank" becomes: [Warning] low\x0Afuel
// (Tank). Without a context the parentheses are left out.
std::string Log::FormatLine(const LogEntry& entry) {
    std::string line = "[";
    line += LevelName(entry.level);
    line += "] ";
    AppendPrintable(line, entry.text);
    if (!entry.context.empty()) {
        line += " (";
        AppendPrintable(line, entry.context);
        line += ")";
    }
    return line;
}

void Log::Write(LogLevel level, std::string_view text, const EngineObject* context) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    LogEntry& entry = state.entry;
    entry.level = level;
    entry.text.assign(text);
    // The entry still holds the previous line's context, so it must be cleared when this line has
    // none.
    if (context)
        entry.context.assign(context->Name());
    else
        entry.context.clear();
    for (auto& sink : state.sinks) sink->Write(entry);
}

void Log::Info(std::string_view text, const EngineObject* context) { Write(LogLevel::Info, text, context); }

void Log::Warning(std::string_view text, const EngineObject* context) {
    Write(LogLevel::Warning, text, context);
}

void Log::Error(std::string_view text, const EngineObject* context) { Write(LogLevel::Error, text, context); }

void Log::Exception(const std::exception& error, const EngineObject* context) {
    Write(LogLevel::Exception, error.what(), context);
}

void Log::Exception(std::string_view text, const EngineObject* context) {
    Write(LogLevel::Exception, text, context);
}

// The sink must not be null, since Write dereferences it; one added twice receives each entry
// twice.
void Log::AddSink(std::shared_ptr<LogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Matches by pointer and takes out every copy. Once the lock is held no Write is running, so
    // the sink gets no entry after this returns.
    std::erase(state.sinks, sink);
}

void Log::ClearSinks() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.clear();
}

} // namespace engine
