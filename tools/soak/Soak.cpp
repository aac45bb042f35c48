// The soak: the real "Game" scene, headless, played in a loop for a long stretch of wall time —
// runs with auto-play, deaths, continues after the stand-in's rewarded advert, restarts, returns
// to the cave, purchases, photos — while the
// tool watches what a long session breaks: error lines nobody meant, resident memory that keeps
// growing, save files that stop decrypting. Auto-play is switched on here, through the same event
// the run's own auto-move listens to; nothing a player can reach turns it on.
//
//   cave-paws-soak [--minutes M] [--seed N]
// Prints one line per cycle and a summary; exits non-zero when an unexpected error line was
// logged, a save file did not decrypt to JSON, or a step never came.

#include "tools/soak/SoakSteps.h"

#include "bench/HeadlessGame.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/foundation/persistence/EncryptionUtility.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Error-level lines the game writes on purpose (start-up traces, the fall note): not faults.
// The advert notifications the soak sees (shown, impression, rewarded, dismissed) are among them.
const std::set<std::string> ExpectedErrorLines = {"Load",          "ApplyAllSettings end", "levelIndex 0",
                                                  "Falling",       "HandleDeathAction",    "HandleAdShown",
                                                  "HandleImpression", "HandleRewarded",    "HandleAdDismissed"};
bool IsExpected(const engine::LogEntry& entry) {
    if (ExpectedErrorLines.count(entry.text)) return true;
    return entry.text.rfind("SetResolution ", 0) == 0;
}

// Keeps error and exception lines that nobody meant, and counts them; bounded, so a long soak
// does not grow on its own log.
class UnexpectedLines : public engine::LogSink {
public:
    void Write(const engine::LogEntry& entry) override {
        if (entry.level != engine::LogLevel::Error && entry.level != engine::LogLevel::Exception) return;
        std::lock_guard lock(_mutex);
        if (entry.text == "HandleRewarded") ++_rewards;
        if (IsExpected(entry)) return;
        ++_count;
        if (_first.size() < 20) _first.push_back(entry.text + (entry.context.empty() ? "" : " (" + entry.context + ")"));
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _count;
    }
    // Rewards the advert stand-in handed out: each continue should have one.
    std::size_t Rewards() const {
        std::lock_guard lock(_mutex);
        return _rewards;
    }
    std::vector<std::string> First() const {
        std::lock_guard lock(_mutex);
        return _first;
    }

private:
    mutable std::mutex _mutex;
    std::size_t _count = 0;
    std::size_t _rewards = 0;
    std::vector<std::string> _first;
};

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Every save file in the data folder decrypts to JSON; the names of those that do not.
std::vector<std::string> BrokenSaves(const std::filesystem::path& data) {
    std::vector<std::string> broken;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".log") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string plain = Managers::EncryptionUtility::Decrypt(text.str());
        if (!nlohmann::json::accept(plain)) broken.push_back(entry.path().filename().string());
    }
    return broken;
}

} // namespace

int main(int argc, char** argv) {
    double minutes = 60.0;
    unsigned seed = 7;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--minutes") minutes = std::stod(argv[i + 1]);
        else if (option == "--seed") seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
        else {
            std::fprintf(stderr, "usage: cave-paws-soak [--minutes M] [--seed N]\n");
            return 2;
        }
    }
    auto unexpected = std::make_shared<UnexpectedLines>();
    engine::Log::AddSink(unexpected);
    engine::Random::Seed(seed);
    // The soak machine is offline; the advert stand-in is told a network is up so Continue is offered.
    ::setenv("CAVE_PAWS_ADVERTS", "online", 0);

    // Photos go to $HOME/Pictures/<product>: a home of the soak's own keeps them out of the user's.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("cave-paws-soak-home-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    bench::HeadlessGame game;
    if (!game.ReachGameScene()) {
        std::fprintf(stderr, "soak: the \"Game\" scene did not load\n");
        return 1;
    }
    Managers::EncryptionUtility::SetSalt(game.config->SaveSalt());
    soak::Steps steps(game.world, home / "Pictures" / game.config->ProductName());

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::duration<double, std::ratio<60>>(minutes);
    long firstRss = -1, peakRss = 0, lastRss = 0;
    int cycle = 0;
    bool failed = false;
    while (Clock::now() < deadline && !failed) {
        ++cycle;
        if (!steps.Cycle()) {
            std::fprintf(stderr, "soak: cycle %d stopped: %s\n", cycle, steps.LastProblem().c_str());
            failed = true;
        }
        const auto broken = BrokenSaves(game.data);
        for (const auto& name : broken)
            std::fprintf(stderr, "soak: save file %s does not decrypt to JSON after cycle %d\n", name.c_str(), cycle);
        failed = failed || !broken.empty();
        lastRss = ResidentKiB();
        if (cycle == 1) firstRss = lastRss; // after the warm-up cycle
        peakRss = std::max(peakRss, lastRss);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("cycle %d at %.0f s: %s; RSS %ld KiB; unexpected error lines %zu\n", cycle, elapsed,
                    steps.Totals().c_str(), lastRss, unexpected->Count());
        std::fflush(stdout);
    }
    std::printf("soak summary: %d cycles; %s; RSS after the first cycle %ld KiB, peak %ld KiB, end %ld KiB; "
                "advert rewards %zu; unexpected error lines %zu\n",
                cycle, steps.Totals().c_str(), firstRss, peakRss, lastRss, unexpected->Rewards(), unexpected->Count());
    for (const auto& line : unexpected->First())
        std::printf("  unexpected: %s\n", line.c_str());
    engine::Log::RemoveSink(unexpected);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return failed || unexpected->Count() > 0 ? 1 : 0;
}
