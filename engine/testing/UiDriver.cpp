/*
 * Drives a pointer router against an element tree that is laid out anew before each pointer event,
 * so hits are tested against current boxes. Calls by name find the element, take the centre of its
 * box and send that point; calls by point send it as given. The router and the driver share
 * ownership of the same root.
 */
#include "engine/testing/UiDriver.h"

#include "engine/ui/FlexLayout.h"
#include "engine/ui/StyleCascade.h"

#include <utility>

namespace engine::testing {

namespace {

// Reads the box of the last layout, so callers refresh first. A box at x 100 with width 50 gives x
// 125.
void Centre(const ui::Element& element, float& x, float& y) {
    const ui::Rect& box = element.LayoutRect();
    x = box.x + box.width * 0.5f;
    y = box.y + box.height * 0.5f;
}

} // namespace

// The root is copied into _root before it is moved into the router; this relies on _root being
// declared ahead of _router.
UiDriver::UiDriver(std::shared_ptr<ui::Element> root, float width, float height)
    : _root(root), _router(std::move(root)), _width(width), _height(height) {}

void UiDriver::Refresh() {
    if (!_root) return;
    ui::StyleCascade::Resolve(*_root);
    ui::FlexLayout::Solve(*_root, _width, _height);
}

// Searches the tree as it stands, without a refresh.
std::shared_ptr<ui::Element> UiDriver::Find(std::string_view name) const {
    if (!_root) return nullptr;
    if (_root->Name() == name) return _root;
    return _root->QueryName(name);
}

bool UiDriver::Click(std::string_view name) {
    Refresh();
    const std::shared_ptr<ui::Element> element = Find(name);
    if (!element) return false;
    Click(*element);
    return true;
}

void UiDriver::Click(const ui::Element& element) {
    Refresh();
    float x = 0.0f;
    float y = 0.0f;
    Centre(element, x, y);
    _router.PointerDown(x, y);
    // Handlers of the press may have changed styles or structure, so the tree is laid out again
    // before the release. The release still uses the point computed before the press, even if the
    // element has moved since.
    Refresh();
    _router.PointerUp(x, y);
}

bool UiDriver::Press(std::string_view name) {
    float x = 0.0f;
    float y = 0.0f;
    if (!CentreOfNamed(name, x, y)) return false;
    _router.PointerDown(x, y);
    return true;
}

bool UiDriver::MoveOver(std::string_view name) {
    float x = 0.0f;
    float y = 0.0f;
    if (!CentreOfNamed(name, x, y)) return false;
    _router.PointerMove(x, y);
    return true;
}

bool UiDriver::CentreOfNamed(std::string_view name, float& x, float& y) {
    Refresh();
    const std::shared_ptr<ui::Element> element = Find(name);
    if (!element) return false;
    Centre(*element, x, y);
    return true;
}

void UiDriver::Down(float x, float y) {
    Refresh();
    _router.PointerDown(x, y);
}

void UiDriver::Up(float x, float y) {
    Refresh();
    _router.PointerUp(x, y);
}

void UiDriver::MoveTo(float x, float y) {
    Refresh();
    _router.PointerMove(x, y);
}

void UiDriver::Wheel(float x, float y, float delta) {
    Refresh();
    _router.PointerWheel(x, y, delta);
}

const ui::ComputedStyle* UiDriver::StyleOf(std::string_view name) {
    Refresh();
    const std::shared_ptr<ui::Element> element = Find(name);
    // The pointer refers into the element, and the local shared_ptr ends here, so it is usable
    // only while the tree keeps that element.
    return element ? &element->Resolved() : nullptr;
}

ui::PointerRouter& UiDriver::Router() {
    return _router;
}

} // namespace engine::testing
