#pragma once
// Small helpers shared by the platform tests: captured log lines, a scratch folder, scoped
// environment variables.

#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform::testsupport {

// Captures log entries while alive.
class LogCapture {
public:
    LogCapture() : _sink(std::make_shared<CaptureSink>()) { Log::AddSink(_sink); }
    ~LogCapture() { Log::RemoveSink(_sink); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    CaptureSink& Sink() { return *_sink; }
    // True when some entry, of any level, contains the fragment.
    bool AnyContains(const std::string& fragment) const {
        for (const LogEntry& entry : _sink->Entries())
            if (entry.text.find(fragment) != std::string::npos) return true;
        return false;
    }

private:
    std::shared_ptr<CaptureSink> _sink;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cave-paws-platform-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) _path = made;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Sets (or, with nullopt, unsets) an environment variable and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            setenv(_name.c_str(), _old->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

} // namespace engine::platform::testsupport
