/*
 * Keeps the UI element tree and the state styling, layout, painting and pointer events read from
 * it. Parents own children through shared pointers, while a child holds a plain back pointer that
 * is set on insertion and cut on removal. Changes that affect matching or inheritance raise
 * restyle flags up the ancestor chain, so a style pass can skip unflagged branches. Most visible
 * changes also advance one revision counter shared by all elements, which tells a reader whether
 * anything moved since its last look. Pointer handlers are stored per element and run from a
 * snapshot.
 */
#include "engine/ui/Element.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine::ui {

namespace {
// Opens the protected constructor to make_shared without making it public.
struct MadeElement : Element {
    explicit MadeElement(std::string name) : Element(std::move(name)) {}
};
} // namespace

std::shared_ptr<Element> Element::Create(std::string name) {
    // Elements have to live in a shared_ptr, since RunHandlers calls shared_from_this, which
    // throws for an object no shared_ptr owns.
    return std::make_shared<MadeElement>(std::move(name));
}

Element::Element(std::string name) : _name(std::move(name)) {}

Element::~Element() {
    // Children may outlive us through other references; they must not point back at freed memory.
    for (auto& child : _children)
        child->_parent = nullptr;
}

const std::string& Element::Name() const {
    return _name;
}

void Element::SetName(std::string name) {
    _name = std::move(name);
    NeedRestyle();
    MarkChanged();
}

void Element::AddClass(std::string_view className) {
    if (HasClass(className)) return;
    _classes.emplace_back(className);
    // `_classes` and `_classIds` run in parallel: the same index means the same class in both. The
    // HasClass check above keeps duplicates out, so one removal is enough.
    _classIds.push_back(ClassNames::Intern(className));
    NeedRestyle();
    MarkChanged();
}

void Element::RemoveClass(std::string_view className) {
    auto it = std::find(_classes.begin(), _classes.end(), className);
    if (it == _classes.end()) return;
    // The id goes first because its position is computed from `it`, which erasing from `_classes`
    // invalidates.
    _classIds.erase(_classIds.begin() + (it - _classes.begin()));
    _classes.erase(it);
    NeedRestyle();
    MarkChanged();
}

bool Element::ToggleClass(std::string_view className) {
    if (HasClass(className)) {
        RemoveClass(className);
        return false;
    }
    AddClass(className);
    return true;
}

bool Element::HasClass(std::string_view className) const {
    return std::find(_classes.begin(), _classes.end(), className) != _classes.end();
}

bool Element::HasClassId(ClassNames::Id classId) const {
    return std::find(_classIds.begin(), _classIds.end(), classId) != _classIds.end();
}

const std::vector<std::string>& Element::Classes() const {
    return _classes;
}

Element* Element::Parent() const {
    return _parent;
}

const std::vector<std::shared_ptr<Element>>& Element::Children() const {
    return _children;
}

bool Element::Add(std::shared_ptr<Element> child) {
    Element& container = ChildContainer();
    // The end position comes from the container's own list, which differs from this element's when
    // a control hands its children to an inner element.
    return container.InsertHere(container._children.size(), std::move(child));
}

bool Element::AddPart(std::shared_ptr<Element> part) {
    // Bypasses ChildContainer, so a part sits directly under the control and survives Clear when
    // the container is another element.
    return InsertHere(_children.size(), std::move(part));
}

// Walks upwards from this element, so true means that `other` is this element or lies above it;
// hanging it below would close a loop.
bool Element::IsSelfOrAncestor(const Element& other) const {
    for (const Element* e = this; e != nullptr; e = e->_parent)
        if (e == &other) return true;
    return false;
}

bool Element::Insert(std::size_t index, std::shared_ptr<Element> child) {
    return ChildContainer().InsertHere(index, std::move(child));
}

// Counts this element too: a root is at level 1, its child at level 2.
std::size_t Element::Level() const {
    std::size_t level = 0;
    for (const Element* e = this; e != nullptr; e = e->_parent)
        ++level;
    return level;
}

std::size_t Element::Height() const {
    // Bounded: every tree was built through InsertHere, so none is deeper than MaxDepth.
    std::size_t below = 0;
    for (const auto& child : _children)
        below = std::max(below, child->Height());
    // A leaf has height 1; an element whose tallest child has height 2 has height 3.
    return below + 1;
}

bool Element::InsertHere(std::size_t index, std::shared_ptr<Element> child) {
    // A null child is refused here too, before anything dereferences it.
    if (!child || IsSelfOrAncestor(*child)) {
        Log::Error("UI element '" + _name + "' refused a child that would make a cycle");
        return false;
    }
    // The sum is the level the deepest element of the moved subtree would reach: under a parent at
    // level 3, a child of height 2 ends at level 5. Both refusals come before the child leaves its
    // old parent, so a failed insertion changes nothing.
    if (Level() + child->Height() > MaxDepth) {
        Log::Warning("UI element '" + child->_name + "' was not added to '" + _name +
                     "': the tree would be more than " + std::to_string(MaxDepth) + " levels deep");
        return false;
    }
    // Re-inserting under the same parent moves it: the index counts positions after removal.
    child->RemoveFromParent();
    // Clamped only after the removal, which may have shortened this very list. With children A, B,
    // C, moving A to index 3 leaves B, C, so the index becomes 2 and A lands last.
    index = std::min(index, _children.size());
    // Must precede NeedRestyle, which starts its walk at `_parent` and so flags the new ancestors.
    child->_parent = this;
    // Inherited values and descendant selectors change with the new ancestors.
    child->NeedRestyle();
    MarkChanged();
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    return true;
}

bool Element::Remove(Element& child) {
    auto it = std::find_if(_children.begin(), _children.end(),
                           [&](const std::shared_ptr<Element>& c) { return c.get() == &child; });
    if (it == _children.end()) {
        Element& container = ChildContainer();
        // The comparison ends the search when the container is this element, which would otherwise
        // call itself forever. Only direct children of this element and of its containers are
        // found, not deeper descendants.
        return &container != this && container.Remove(child);
    }
    // Keep the child alive until its parent link is cut, even if this was the last reference.
    std::shared_ptr<Element> keep = *it;
    _children.erase(it);
    keep->_parent = nullptr;
    MarkChanged();
    return true;
}

void Element::Clear() {
    // A control's own parts stay; what callers added went into the container.
    Element& container = ChildContainer();
    if (&container != this) {
        container.Clear();
        return;
    }
    std::vector<std::shared_ptr<Element>> old;
    // The list is already empty when the children are released at the end of the function, and by
    // then their parent links are cut.
    old.swap(_children);
    if (!old.empty()) MarkChanged();
    for (auto& child : old)
        child->_parent = nullptr;
}

void Element::RemoveFromParent() {
    if (_parent != nullptr) _parent->Remove(*this);
}

// Depth first, each child before its own descendants, so the first match in tree order wins. The
// element itself is not tested.
std::shared_ptr<Element> Element::QueryName(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child;
        if (auto found = child->QueryName(name)) return found;
    }
    return nullptr;
}

void Element::QueryAllInto(std::string_view className, std::vector<std::shared_ptr<Element>>& out) const {
    for (const auto& child : _children) {
        if (child->HasClass(className)) out.push_back(child);
        child->QueryAllInto(className, out);
    }
}

std::vector<std::shared_ptr<Element>> Element::QueryAll(std::string_view className) const {
    std::vector<std::shared_ptr<Element>> out;
    QueryAllInto(className, out);
    return out;
}

Element& Element::ChildContainer() {
    return *this;
}

std::string_view Element::TypeName() const {
    return "Element";
}

DisplayMode Element::Display() const {
    // A value set directly on the element beats the resolved one, so a setter shows here at once,
    // before any style pass.
    return _style.display ? *_style.display : _resolved.display;
}

void Element::SetDisplay(DisplayMode display) {
    Style().display = display;
}

bool Element::IsVisible() const {
    return _style.visible ? *_style.visible : _resolved.visible;
}

void Element::SetVisible(bool visible) {
    Style().visible = visible;
}

bool Element::IsEnabledSelf() const {
    return _enabled;
}

bool Element::IsEnabledInHierarchy() const {
    for (const Element* e = this; e != nullptr; e = e->_parent)
        if (!e->_enabled) return false;
    return true;
}

void Element::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    NeedRestyle();
    MarkChanged();
}

float Element::Opacity() const {
    return _style.opacity ? *_style.opacity : _resolved.opacity;
}

void Element::SetOpacity(float opacity) {
    Style().opacity = std::clamp(opacity, 0.0f, 1.0f);
}

bool Element::IsPicking() const {
    return _picking;
}

void Element::SetPicking(bool picking) {
    _picking = picking;
}

bool Element::IsHovered() const {
    return _hovered;
}

void Element::SetHovered(bool hovered) {
    if (_hovered == hovered) return;
    _hovered = hovered;
    NeedRestyle();
    MarkChanged();
}

bool Element::IsPressed() const {
    return _pressed;
}

void Element::SetPressed(bool pressed) {
    if (_pressed == pressed) return;
    _pressed = pressed;
    NeedRestyle();
    MarkChanged();
}

void Element::SetPanelRoot(bool panelRoot) {
    _panelRoot = panelRoot;
    MarkChanged();
}

bool Element::IsAttached() const {
    for (const Element* e = this; e != nullptr; e = e->_parent)
        if (e->_panelRoot) return true;
    return false;
}

// The flags go up when the reference is handed out, not when it is written. Fetch it anew for each
// change: a write through a kept reference after a style pass raises nothing.
StyleProperties& Element::Style() {
    // Handing out the writable style counts as a change: the caller is about to set something.
    NeedRestyle();
    MarkChanged();
    return _style;
}

const StyleProperties& Element::Style() const {
    return _style;
}

const ComputedStyle& Element::Resolved() const {
    return _resolved;
}

ComputedStyle& Element::ResolvedForUpdate() {
    return _resolved;
}

TransitionState& Element::Transitions() {
    return _transitions;
}

void Element::NeedRestyle() {
    _restyle = true;
    // An ancestor already flagged has its own ancestors flagged too, so the walk may stop there.
    for (Element* e = _parent; e != nullptr && !e->_restyleBelow; e = e->_parent)
        e->_restyleBelow = true;
}

// Clears only this element's flags. If a descendant stays flagged beneath a cleared ancestor, a
// later NeedRestyle can stop at a flagged element between them and never reach that ancestor, so a
// pass has to cover the whole flagged path.
void Element::MarkRestyled() {
    _restyle = false;
    _restyleBelow = false;
}

void Element::AddStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
    if (!sheet) return;
    _sheets.push_back(std::move(sheet));
    NeedRestyle();
    MarkChanged();
}

bool Element::RemoveStyleSheet(const StyleSheet& sheet) {
    // Matches by address, not content, and takes out the first match only; a sheet added twice
    // remains once.
    auto it = std::find_if(_sheets.begin(), _sheets.end(),
                           [&](const std::shared_ptr<const StyleSheet>& s) { return s.get() == &sheet; });
    if (it == _sheets.end()) return false;
    _sheets.erase(it);
    NeedRestyle();
    MarkChanged();
    return true;
}

void Element::ClearStyleSheets() {
    _sheets.clear();
    NeedRestyle();
    MarkChanged();
}

const std::vector<std::shared_ptr<const StyleSheet>>& Element::StyleSheets() const {
    return _sheets;
}

void Element::SetBackgroundTexture(std::shared_ptr<const render::Texture> texture) {
    _backgroundTexture = std::move(texture);
    // Set even for a null texture, which keeps "explicitly none" apart from "never set".
    _hasBackgroundTexture = true;
    MarkChanged();
}

bool Element::HasBackgroundTexture() const {
    return _hasBackgroundTexture;
}

const std::shared_ptr<const render::Texture>& Element::BackgroundTexture() const {
    return _backgroundTexture;
}

const Rect& Element::LayoutRect() const {
    return _layout;
}

void Element::SetLayoutRect(const Rect& rect) {
    // Leaves the revision alone, so storing a layout result does not itself count as a change.
    _layout = rect;
}

void Element::LayoutFinished() {}

bool Element::MeasureContent(float, float&, float&) const {
    // False leaves both output values untouched.
    return false;
}

void Element::PaintContent(DrawList&, const Rect&, float) const {}

namespace {
std::uint64_t g_revision = 1;
}

std::uint64_t Element::Revision() {
    return g_revision;
}

void Element::MarkChanged() {
    ++g_revision;
}

HandlerId Element::On(PointerEventType type, EventPhase phase, PointerHandler handler) {
    HandlerId id = _nextHandlerId++;
    // The callable sits behind a shared_ptr so that a snapshot in RunHandlers keeps it alive even
    // if Off drops the entry while it runs.
    _handlers.push_back({id, type, phase, std::make_shared<PointerHandler>(std::move(handler))});
    return id;
}

bool Element::Off(HandlerId id) {
    auto it =
        std::find_if(_handlers.begin(), _handlers.end(), [&](const HandlerEntry& h) { return h.id == id; });
    if (it == _handlers.end()) return false;
    _handlers.erase(it);
    return true;
}

void Element::RunHandlers(PointerEvent& event, EventPhase phase) {
    // A handler may add or remove handlers, or drop the last outside reference to us.
    std::shared_ptr<Element> self = shared_from_this();
    // Handlers added during the run wait for the next call, and one removed during the run still
    // gets this event if it was in the snapshot.
    std::vector<std::shared_ptr<PointerHandler>> snapshot;
    for (const auto& h : _handlers)
        if (h.type == event.Type() && h.phase == phase) snapshot.push_back(h.handler);
    event.SetCurrent(this, phase);
    for (const auto& handler : snapshot) {
        // Caught per handler, so one that throws is logged and the rest still run.
        try {
            (*handler)(event);
        } catch (const std::exception& error) {
            Log::Error("UI pointer handler on '" + _name + "' failed: " + error.what());
        } catch (...) {
            Log::Error("UI pointer handler on '" + _name + "' failed");
        }
    }
}

} // namespace engine::ui
