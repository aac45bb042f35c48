#include "engine/platform/Adverts.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Reachability.h"

#include <cstdlib>
#include <string>

namespace engine::platform {

namespace {
AdConsent consentGiven;
bool initialised = false;
std::optional<AdvertMode> modeOverride;

struct NamedMode {
    std::string_view name;
    AdvertMode mode;
};
constexpr NamedMode ModeNames[] = {
    {"online", AdvertMode::Online},
    {"offline", AdvertMode::Offline},
    {"fail-load", AdvertMode::FailLoad},
    {"fail-show", AdvertMode::FailShow},
    {"dismiss-early", AdvertMode::DismissEarly},
};

AdvertMode EnvironmentMode() {
    const char* value = std::getenv("CAVE_PAWS_ADVERTS");
    if (!value || !*value) return AdvertMode::Normal;
    if (auto mode = Adverts::ParseMode(value)) return *mode;
    // Said once per value, so a typo in the switch is seen without flooding the log.
    static std::string warned;
    if (warned != value) {
        warned = value;
        Log::Warning(std::string("Unknown CAVE_PAWS_ADVERTS value \"") + value +
                     "\"; expected online, offline, fail-load, fail-show or dismiss-early");
    }
    return AdvertMode::Normal;
}
} // namespace

void Adverts::Initialise(const AdConsent& consent) {
    consentGiven = consent;
    initialised = true;
}

void Adverts::SetAgeRestricted(bool restricted) {
    consentGiven.ageRestricted = restricted;
}

AdConsent Adverts::Consent() {
    return consentGiven;
}

bool Adverts::IsInitialised() {
    return initialised;
}

AdRequest Adverts::BuildRequest(std::string_view unitId) {
    return AdRequest{std::string(unitId), consentGiven.ageRestricted};
}

std::optional<AdvertMode> Adverts::ParseMode(std::string_view text) {
    for (const auto& named : ModeNames)
        if (named.name == text) return named.mode;
    return std::nullopt;
}

AdvertMode Adverts::Mode() {
    return modeOverride ? *modeOverride : EnvironmentMode();
}

void Adverts::SetModeOverride(std::optional<AdvertMode> mode) {
    modeOverride = mode;
}

bool Adverts::IsNetworkReachable() {
    switch (Mode()) {
    case AdvertMode::Normal:
        return Reachability::IsNetworkReachable();
    case AdvertMode::Offline:
        return false;
    default:
        return true;
    }
}

void Adverts::Deliver(std::function<void()> action) {
    World* world = World::CurrentOrNull();
    if (!world) {
        Log::Warning("Advert notification dropped: no world to deliver it");
        return;
    }
    world->Post(std::move(action));
}

void Adverts::Reset() {
    consentGiven = {};
    initialised = false;
    modeOverride.reset();
}

} // namespace engine::platform
