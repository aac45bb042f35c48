// SDL's events in the input system's terms: a pure translation, so no window is needed.

#include "engine/backend/sdl/SdlInputEvents.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace engine {
namespace {

using namespace input;

// One line per event, so a table can say what each SDL event must become.
std::string Describe(const std::optional<InputEvent>& event) {
    // An empty optional means the translation dropped the event; the table spells that as "none".
    if (!event) return "none";
    // Numbers print with the stream's default six significant digits, which absorbs the rounding
    // of values such as 0.1f scaled to the window.
    std::ostringstream out;
    const auto point = [&](const Vector2& p) { out << '(' << p.x << ", " << p.y << ')'; };
    // The variant holds one kind of event at a time, so at most one branch runs. Keys, buttons and
    // phases are printed as their enum numbers.
    if (const auto* key = std::get_if<KeyEvent>(&*event)) {
        out << "key " << static_cast<int>(key->key) << (key->pressed ? " down" : " up");
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&*event)) {
        out << "button " << static_cast<int>(button->button) << (button->pressed ? " down " : " up ");
        point(button->position);
    } else if (const auto* move = std::get_if<MouseMoveEvent>(&*event)) {
        out << "move ";
        point(move->position);
        out << " by ";
        point(move->delta);
    } else if (const auto* wheel = std::get_if<MouseWheelEvent>(&*event)) {
        out << "wheel ";
        point(wheel->delta);
    } else if (const auto* touch = std::get_if<TouchEvent>(&*event)) {
        out << "finger " << touch->finger << " phase " << static_cast<int>(touch->phase) << ' ';
        point(touch->position);
    } else if (std::get_if<DeviceEvent>(&*event)) {
        out << "keyboard reconfigured";
    }
    // A kind without a branch above would leave the text empty, which matches no row of the table
    // and so fails the test.
    return out.str();
}

SDL_Event KeyPress(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    // Only the scancode, the key's physical position, is filled in. The layout-dependent key code
    // stays zero, so a translation that relied on it would fail the key rows.
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    // SDL marks the mouse events it makes up from touches with SDL_TOUCH_MOUSEID here. Dropping
    // them keeps one touch from arriving both as a finger and as a click.
    e.button.which = which;
    return e;
}

SDL_Event Motion(int x, int y, int dx, int dy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    // These are the movement since the last event, not a position, so the flip only changes the
    // sign of y: 6 becomes -6, without the window's height.
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    e.motion.which = which;
    return e;
}

SDL_Event Wheel(int x, int y, Uint32 direction, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = x;
    e.wheel.y = y;
    // For SDL_MOUSEWHEEL_FLIPPED SDL reports the amounts with opposite sign, so the translation
    // has to negate both: (1, 2) becomes (-1, -2).
    e.wheel.direction = direction;
    e.wheel.which = which;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    // SDL gives touch positions as fractions of the window, 0 to 1, unlike the mouse's window
    // points. At 800×600, (0.25, 0.1) becomes 0.25 * 800 = 200 and (1 - 0.1) * 600 = 540.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The window is 800×600 window points; SDL's y runs down from the top, the engine's up from the bottom.
TEST(SdlInputEvents, TranslatesWhatTheInputSystemTakesAndDropsRepeatsAndTouchMice) {
    // The numbers are taken from the enums, so the table still holds if their values are
    // reordered.
    const auto keyA = std::to_string(static_cast<int>(input::Key::A));
    const auto left = std::to_string(static_cast<int>(MouseButton::Left));
    struct Case {
        const char* what;
        SDL_Event event;
        std::string expected;
    };
    // Positions flip as height - y, not height - 1 - y: the top edge gives 600, y = 590 gives 10
    // and the bottom edge gives 0. The finger rows expect phase 0 for down, 1 for moving and 2 for
    // up.
    const Case cases[] = {
        {"key down by scancode", KeyPress(SDL_KEYDOWN, SDL_SCANCODE_A), "key " + keyA + " down"},
        {"key up", KeyPress(SDL_KEYUP, SDL_SCANCODE_A), "key " + keyA + " up"},
        {"a held key's repeat", KeyPress(SDL_KEYDOWN, SDL_SCANCODE_A, 1), "none"},
        {"a key the engine does not name", KeyPress(SDL_KEYDOWN, SDL_SCANCODE_F24), "none"},
        {"button at the top-left corner", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0),
         "button " + left + " down (0, 600)"},
        {"button released low on the screen", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 590),
         "button " + left + " up (30, 10)"},
        {"an unnamed button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1), "none"},
        {"a touch repeated as a click", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID),
         "none"},
        {"motion: y and its delta flip", Motion(100, 150, 4, 6), "move (100, 450) by (4, -6)"},
        {"a touch repeated as motion", Motion(100, 150, 4, 6, SDL_TOUCH_MOUSEID), "none"},
        {"wheel", Wheel(0, 2, SDL_MOUSEWHEEL_NORMAL), "wheel (0, 2)"},
        {"a flipped wheel", Wheel(1, 2, SDL_MOUSEWHEEL_FLIPPED), "wheel (-1, -2)"},
        {"a touch repeated as a wheel", Wheel(0, 2, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), "none"},
        {"finger down, scaled to the window", Finger(SDL_FINGERDOWN, 7, 0.25f, 0.1f),
         "finger 7 phase 0 (200, 540)"},
        {"finger moving", Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), "finger 7 phase 1 (400, 300)"},
        {"finger up at the bottom-right corner", Finger(SDL_FINGERUP, 8, 1.0f, 1.0f),
         "finger 8 phase 2 (800, 0)"},
        {"the keyboard layout changed",
         [] {
             // A layout change carries no data that the test needs, so the event is built in place
             // with its type alone.
             SDL_Event e{};
             e.type = SDL_KEYMAPCHANGED;
             return e;
         }(),
         "keyboard reconfigured"},
        {"not input",
         [] {
             // Window events share SDL's queue with input, so the translation must pass over them
             // without producing an event.
             SDL_Event e{};
             e.type = SDL_WINDOWEVENT;
             return e;
         }(),
         "none"},
    };
    // The same 800×600 size goes to every row, and c.what names the row that fails.
    for (const Case& c : cases)
        EXPECT_EQ(Describe(TranslateSdlInputEvent(c.event, 800, 600)), c.expected) << c.what;
}

} // namespace
} // namespace engine
