#pragma once
// What the engine knows about one concrete component class: which per-frame steps it has, and
// as which types a component of that class can be found. The table of classes is process-wide
// and lives as long as the program; main thread only. Each (class, type) answer is worked out
// once, with the language's cast, the first time anything looks for that type on a component of
// that class; every later look-up, frame after frame, is a short scan of the class's answers.

#include "engine/core/TypeId.h"

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// A set of the per-frame steps a class overrides. The world's passes visit only the components
// whose class has the pass's step, so a class without any (a renderer, a collider) costs nothing
// per frame.
using StepSet = unsigned;
namespace Steps {
inline constexpr StepSet FirstFrame = 1;
inline constexpr StepSet Frame = 2;
inline constexpr StepSet Physics = 4;
inline constexpr StepSet LateFrame = 8;
inline constexpr StepSet All = FirstFrame | Frame | Physics | LateFrame;
} // namespace Steps

class ComponentClass {
public:
    // The class of this component's dynamic type (made on first use).
    static const ComponentClass& Of(const Component& component);

    // Records the per-frame steps of a class (see detail::DeclareSteps).
    static void Declare(const std::type_info& type, StepSet steps);

    // The per-frame steps of the class as declared; every step for a class never declared, such
    // as one below a declared class that gives no name of its own: it may override any step its
    // base left out.
    StepSet OwnSteps() const { return _steps; }

    // The component as a T, or nullptr when its class is not a T.
    template <class T> T* Cast(Component& component) const {
        constexpr TypeId target = TypeIdOf<T>();
        const std::ptrdiff_t* offset = Find(target);
        if (!offset) offset = &Learn(target, dynamic_cast<T*>(&component), component);
        if (*offset == NotA) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(&component);
        else
            return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + *offset);
    }

private:
    static constexpr std::ptrdiff_t NotA = std::numeric_limits<std::ptrdiff_t>::min();
    struct Answer {
        TypeId target;
        std::ptrdiff_t offset; // of the T inside the component, or NotA
    };

    const std::ptrdiff_t* Find(TypeId target) const;
    const std::ptrdiff_t& Learn(TypeId target, const void* cast, const Component& component) const;

    StepSet _steps = Steps::All;
    mutable std::vector<Answer> _answers;
};

} // namespace engine
