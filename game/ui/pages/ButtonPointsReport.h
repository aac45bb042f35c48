#pragma once
// A read-only answer for the play tests, which click the game's buttons with real X input: once
// switched on (the scene does it for the "--ui-points" option), it keeps the file "ui-points.txt"
// in the data folder listing where every button on screen lies, one line per button,
// "DOCUMENT NAME X Y" (the document's object, the button's name, its centre in window pixels from
// the top-left corner). The file is rewritten, whole, in the late frame whenever a line changes.
// A scene component; main thread only. It changes nothing the game shows or does.

#include "engine/core/Component.h"

#include <string>

namespace UI {

class ButtonPointsReport : public engine::Component {
    ENGINE_TYPE_NAME("UI.ButtonPointsReport")
public:
    // Starts keeping the file.
    void Begin();
    // What the file holds now: the buttons of the enabled documents, in document order.
    static std::string Describe();

    void LateFrameStep() override;

private:
    bool _on = false;
    std::string _written;
};

} // namespace UI
