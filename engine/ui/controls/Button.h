#pragma once

#include "engine/ui/controls/ControlEvent.h"
#include "engine/ui/controls/Label.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// A label the player can click: a pointer down and up on the button or inside it, while enabled.
class Button : public Label {
public:
    // A new, detached button without text.
    static std::shared_ptr<Button> Create(std::string name = {});

    // "Button".
    std::string_view TypeName() const override;
    // Raised after each click.
    ControlEvent<Button>& Clicked();

protected:
    // Subclasses are made through their own Create functions.
    explicit Button(std::string name);

private:
    ControlEvent<Button> _clicked;
};

} // namespace engine::ui
