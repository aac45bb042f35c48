#pragma once
// The engine's log: four levels, an optional context object, and pluggable sinks
// (stderr, a file in the data folder, and a capture sink for tests).

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EngineObject;

enum class LogLevel { Info, Warning, Error, Exception };

// One written line, as a sink receives it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;    // the caller's text, exactly
    std::string context; // the context object's name, or empty
};

// Receives every entry; sinks are called under the log's lock, in the order they were added.
class LogSink {
public:
    virtual ~LogSink() = default;
    // Writes one entry.
    virtual void Write(const LogEntry& entry) = 0;
};

// Keeps every entry in memory; tests read what was logged from here.
class CaptureSink : public LogSink {
public:
    void Write(const LogEntry& entry) override;
    // A copy of the entries so far.
    std::vector<LogEntry> Entries() const;
    // True when some entry of this level has exactly this text.
    bool Contains(LogLevel level, std::string_view text) const;
    // True when some entry of this level contains the fragment.
    bool ContainsFragment(LogLevel level, std::string_view fragment) const;
    // Number of entries of this level.
    std::size_t Count(LogLevel level) const;
    // Forgets every entry.
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

// Appends lines to a file; flushes each line so a crash leaves the log behind. The file is
// opened close-on-exec: programs the game starts never inherit it.
class FileSink : public LogSink {
public:
    // Opens (truncates) the file; Ok() tells whether that worked.
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    void Write(const LogEntry& entry) override;
    // True when the file is open.
    bool Ok() const { return _file != nullptr; }

private:
    std::FILE* _file = nullptr;
};

// Writes lines to stderr.
class StderrSink : public LogSink {
public:
    void Write(const LogEntry& entry) override;
};

// The process-wide log.
class Log {
public:
    // Information line.
    static void Info(std::string_view text, const EngineObject* context = nullptr);
    // Warning line.
    static void Warning(std::string_view text, const EngineObject* context = nullptr);
    // Error line.
    static void Error(std::string_view text, const EngineObject* context = nullptr);
    // Exception line: the exception's message as the text.
    static void Exception(const std::exception& error, const EngineObject* context = nullptr);
    // Exception line with a given text (for failures that are not std::exception).
    static void Exception(std::string_view text, const EngineObject* context = nullptr);
    // Writes an entry of any level.
    static void Write(LogLevel level, std::string_view text, const EngineObject* context);

    // Adds a sink; entries go to every sink added.
    static void AddSink(std::shared_ptr<LogSink> sink);
    // Removes a sink added before.
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // Removes every sink.
    static void ClearSinks();
    // The level's name as written in lines ("Info", "Warning", "Error", "Exception").
    static const char* LevelName(LogLevel level);
    // The text form of an entry as the stderr and file sinks write it: control characters of the
    // text and context (C0, DEL, C1) are written as "\xNN", so one entry is always one line.
    static std::string FormatLine(const LogEntry& entry);
};

} // namespace engine
