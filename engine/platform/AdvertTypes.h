#pragma once
// The plain records the advert service passes around: the request, the reward, the empty
// argument of a dismissal, and the consent the player gave. Values only; any thread may copy them.

#include <string>

namespace engine::platform {

// What a dismissal carries: nothing, but the game's handlers take it so a richer service fits.
struct AdEventArgs {};

// What a watched rewarded advert pays out.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

// One request for an advert of one unit.
struct AdRequest {
    std::string unitId;
    // Copied from the settings when the request is built, so a later change does not alter it.
    bool ageRestricted = false;
};

// The words of the desktop stand-in's advert page, in the player's language; the game sets them
// before the advert is shown. "{0}" in the countdown stands for the seconds left.
struct AdvertCaptions {
    std::string title = "Advert";
    std::string countdown = "Reward in {0} s";
};

// How the advert service may treat the player.
struct AdConsent {
    bool consentGiven = false;
    bool ageRestricted = false;
};

// How the desktop stand-in behaves (CAVE_PAWS_ADVERTS): normal, or one failure to try by hand.
enum class AdvertMode {
    Normal,       // the network as Reachability sees it; adverts load and play
    Online,       // as Normal, but a network is reported even on a machine without one
    Offline,      // no network is reported
    FailLoad,     // a network; every load fails
    FailShow,     // a network; every show fails
    DismissEarly, // a network; every advert is closed before its end, without a reward
};

} // namespace engine::platform
