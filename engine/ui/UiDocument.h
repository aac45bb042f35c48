#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Element.h"
#include "engine/ui/LayoutDocument.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

// A page on screen: a root element filled from a layout document, drawn and hit-tested with the
// other documents in sort order (higher on top). It is on the UI system's document list from its
// enable step to its disable step; the system never looks for documents in the scene.
class UiDocument : public Component {
    ENGINE_TYPE_NAME("Engine.UI.Document")

public:
    UiDocument();

    // The layout's asset address; empty leaves the root empty.
    std::string source;
    // Drawing and picking order among documents; higher lies on top.
    int sortOrder = 0;

    // The root element: it fills the panel, lets the pointer through, and starts with the layout's
    // sheets in its sheet list (the cloned elements carry their own as well).
    const std::shared_ptr<Element>& Root() const { return _root; }
    // Replaces the root's content with a fresh copy of a layout (null: empties it).
    void Load(const std::shared_ptr<const LayoutDocument>& layout);

protected:
    void CreationStep() override;
    void EnableStep() override;
    void DisableStep() override;
    void DestroyStep() override;

private:
    std::shared_ptr<Element> _root;
};

} // namespace engine::ui
