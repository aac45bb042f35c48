#pragma once
// The advert service as the game sees it: the player's consent, whether a network is there, and
// the hand-off of every notification to the frame loop. On the desktop nothing is ever sent
// anywhere: adverts are our own full-screen overlay (AdvertOverlay).
//
// The switch CAVE_PAWS_ADVERTS=online|offline|fail-load|fail-show|dismiss-early picks a mode
// (see AdvertMode); unset or empty is the normal mode. An unknown value logs one warning and
// is treated as unset. Main thread only, except that Deliver may be called from any thread.

#include "engine/platform/AdvertTypes.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine::platform {

class Adverts {
public:
    Adverts() = delete;

    // Records the player's consent and age; the service refuses nothing before it, but a
    // request built later copies the age flag.
    static void Initialise(const AdConsent& consent);
    // Sets the age-restricted flag again (requests built from now on carry it).
    static void SetAgeRestricted(bool restricted);
    // The consent last given.
    static AdConsent Consent();
    // Whether the service was initialised since the last reset.
    static bool IsInitialised();
    // A request for the unit, with the current age flag.
    static AdRequest BuildRequest(std::string_view unitId);

    // The mode: the one set by tests, else the environment's, else Normal.
    static AdvertMode Mode();
    // Parses a CAVE_PAWS_ADVERTS value; nullopt for an unknown one.
    static std::optional<AdvertMode> ParseMode(std::string_view text);
    // Forces a mode (tests); nullopt goes back to the environment.
    static void SetModeOverride(std::optional<AdvertMode> mode);
    // Whether adverts can be fetched now: the mode's answer, else Reachability's.
    static bool IsNetworkReachable();

    // Runs the action in the current world's next drain of posted actions, so a notification
    // never reaches a handler inside the call that caused it. Without a world it is dropped
    // with a warning: nothing would ever run it.
    static void Deliver(std::function<void()> action);

    // Forgets the consent and the mode override (tests).
    static void Reset();
};

} // namespace engine::platform
