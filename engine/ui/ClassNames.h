#pragma once
// Style class names as small numbers, so selector matching compares integers instead of text.
// Elements and sheets take an id when a class is added or a sheet parsed; an id stays the same for
// the life of the process (a game uses a small, fixed set of names). Main thread only, as the UI is.

#include <cstdint>
#include <string_view>

namespace engine::ui {

class ClassNames {
public:
    using Id = std::uint32_t;

    // The id of the name, the same one every time it is asked for.
    static Id Intern(std::string_view name);
};

} // namespace engine::ui
