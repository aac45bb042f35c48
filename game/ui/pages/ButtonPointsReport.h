#pragma once
// A read-only answer for the play tests, which click the game's controls with real X input: once
// switched on (the scene does it for the "--ui-points" option), it keeps the file "ui-points.txt"
// in the data folder listing where every control on screen lies (buttons, dropdowns and their open
// choices, sliders, toggles), one line per control, "DOCUMENT NAME X Y" (the document's object, the
// control's name, its centre in window pixels from the top-left corner). A control that code builds
// without a name is listed as "CLASS[CAPTION]": its first style class and the caption of the card
// or row it sits in (else its own text), spaces and line breaks as "_", e.g. "apply-button[Bed]".
// A plain label with a name is listed too, with its text after the point, "DOCUMENT NAME X Y TEXT"
// (line breaks as spaces), so a test reads what the player reads. The file is rewritten, whole,
// in the late frame whenever a line changes.
// A scene component; main thread only. It changes nothing the game shows or does.

#include "engine/core/Component.h"

#include <string>

namespace UI {

class ButtonPointsReport : public engine::Component {
    ENGINE_TYPE_NAME("UI.ButtonPointsReport")
public:
    // Starts keeping the file.
    void Begin();
    // What the file holds now: the controls and named labels of the enabled documents, in document
    // order.
    static std::string Describe();

    void LateFrameStep() override;

private:
    bool _on = false;
    std::string _written;
};

} // namespace UI
