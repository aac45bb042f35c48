#pragma once
// Warns about SingleMono types that take the engine's own steps instead of the update system's
// hooks: the enable and disable steps would bypass the subscription (an error), the frame,
// physics and late-frame steps would bypass GlobalUpdate (a warning).
//
// C++ has no run-time inspection, so each type is described at compile time and entered in a
// list: deriving from CheckedSingleMono<Self> (SingleMono.h) does both.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vantorel::Api::UpdateSystem {

// Which engine steps a SingleMono type declares itself.
struct SingleMonoTypeInfo {
    std::string typeName;
    bool enableStep = false;
    bool disableStep = false;
    bool frameStep = false;
    bool physicsStep = false;
    bool lateFrameStep = false;

    // Describes T (a component with a full type name).
    template <class T> static SingleMonoTypeInfo Of();
};

class MonoCacheExceptionsChecker {
public:
    // Enters a type in the list checked at start-up; returns true (for static initialisers).
    static bool Register(SingleMonoTypeInfo type);
    // The types entered so far, in registration order.
    static const std::vector<SingleMonoTypeInfo>& RegisteredTypes();

    // Writes the lines for every registered type (nothing when none takes an engine step).
    void CheckForExceptions() const;
    // Writes the lines for the given types.
    static void CheckTypes(std::span<const SingleMonoTypeInfo> types);

private:
    static std::string ErrorText(std::string_view methodName, std::string_view typeName,
                                 std::string_view hook);
    static std::string WarningText(std::string_view methodName, std::string_view recommendation,
                                   std::string_view typeName);
};

namespace detail {
// A step counts as declared by T when naming it through T finds T's own member, or finds one
// that is not public: the engine's steps and SingleMono's overrides of them are public, so only
// a redeclaration below them can hide them.
#define VANTOREL_DECLARES_OWN_STEP(Step)                                                                     \
    template <class T> constexpr bool DeclaresOwn##Step() {                                                  \
        if constexpr (requires { &T::Step; })                                                                \
            return std::is_same_v<decltype(&T::Step), void (T::*)()>;                                        \
        else                                                                                                 \
            return true;                                                                                     \
    }
VANTOREL_DECLARES_OWN_STEP(EnableStep)
VANTOREL_DECLARES_OWN_STEP(DisableStep)
VANTOREL_DECLARES_OWN_STEP(FrameStep)
VANTOREL_DECLARES_OWN_STEP(PhysicsStep)
VANTOREL_DECLARES_OWN_STEP(LateFrameStep)
#undef VANTOREL_DECLARES_OWN_STEP
} // namespace detail

template <class T> SingleMonoTypeInfo SingleMonoTypeInfo::Of() {
    static_assert(
        requires { T::StaticTypeName(); }, "a checked SingleMono type declares ENGINE_TYPE_NAME");
    return SingleMonoTypeInfo{T::StaticTypeName(),
                              detail::DeclaresOwnEnableStep<T>(),
                              detail::DeclaresOwnDisableStep<T>(),
                              detail::DeclaresOwnFrameStep<T>(),
                              detail::DeclaresOwnPhysicsStep<T>(),
                              detail::DeclaresOwnLateFrameStep<T>()};
}

} // namespace Vantorel::Api::UpdateSystem
