#pragma once

#include "engine/ui/ClassNames.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Style.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::render {
class Texture;
}

namespace engine::ui {

class DrawList;
class StyleSheet;

// Identifies one registered pointer handler on its element.
using HandlerId = std::uint64_t;
// A pointer handler; it may change the tree, even clear the page it sits on.
using PointerHandler = std::function<void(PointerEvent&)>;

// A node of the retained UI tree. Always owned through shared_ptr, so a reference kept
// after its page is cleared stays harmless.
class Element : public std::enable_shared_from_this<Element> {
public:
    // The most levels a tree may have (a lone element is one level). Every pass over a tree
    // (cascade, layout, painting, destruction) recurses, so Add and Insert refuse a child that
    // would make its tree deeper, with a warning, instead of letting a pass overflow the stack.
    static constexpr std::size_t MaxDepth = 256;

    // A new, detached element.
    static std::shared_ptr<Element> Create(std::string name = {});
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // The element's name, used by Query.
    const std::string& Name() const;
    // Renames the element.
    void SetName(std::string name);

    // Adds a style class; no effect when already present.
    void AddClass(std::string_view className);
    // Removes a style class; no effect when absent.
    void RemoveClass(std::string_view className);
    // Adds the class when absent, removes it when present; returns whether it is now present.
    bool ToggleClass(std::string_view className);
    // True when the element carries the class.
    bool HasClass(std::string_view className) const;
    // True when the element carries the class with this interned id (what selectors compare).
    bool HasClassId(ClassNames::Id classId) const;
    // The classes in the order they were added.
    const std::vector<std::string>& Classes() const;

    // The parent, or null for a detached element or a root.
    Element* Parent() const;
    // The children in tree order.
    const std::vector<std::shared_ptr<Element>>& Children() const;
    // Appends a child to ChildContainer(), taking it from its old parent; refuses null, itself, its
    // ancestors and a child whose subtree would take the tree past MaxDepth levels.
    bool Add(std::shared_ptr<Element> child);
    // Inserts a child into ChildContainer() before index (clamped to the end), with Add's rules.
    bool Insert(std::size_t index, std::shared_ptr<Element> child);
    // Detaches a direct child or a child of ChildContainer(); false when it is neither.
    bool Remove(Element& child);
    // Detaches every child of ChildContainer() (a scroll view keeps its content container).
    void Clear();
    // Detaches the element from its parent, if any.
    void RemoveFromParent();

    // The first descendant (not the element itself) with the name, in tree order.
    std::shared_ptr<Element> QueryName(std::string_view name) const;
    // Every descendant (not the element itself) with the class, in tree order.
    std::vector<std::shared_ptr<Element>> QueryAll(std::string_view className) const;

    // The first descendant with the name that is a T (Element: any), or null.
    template <typename T = Element> std::shared_ptr<T> Query(std::string_view name) const;
    // Every descendant that is a T, in tree order.
    template <typename T> std::vector<std::shared_ptr<T>> QueryAllOfType() const;

    // Where added children go (from code and from layout documents): itself, or an inner container.
    virtual Element& ChildContainer();

    // The type name style sheets select on and layout documents write as the tag ("Element", "Label", ...).
    virtual std::string_view TypeName() const;

    // Whether the element takes part in layout (the inline value if set, else the resolved one).
    DisplayMode Display() const;
    // Sets the display mode inline.
    void SetDisplay(DisplayMode display);
    // The element's visibility (inline if set, else resolved); hidden ones keep their space, aren't picked.
    bool IsVisible() const;
    // Shows or hides the element inline.
    void SetVisible(bool visible);
    // The element's own enabled flag.
    bool IsEnabledSelf() const;
    // True when the element and all its ancestors are enabled.
    bool IsEnabledInHierarchy() const;
    // Sets the element's own enabled flag.
    void SetEnabled(bool enabled);
    // The opacity (inline if set, else resolved), in [0, 1].
    float Opacity() const;
    // Sets the opacity inline, clamped to [0, 1].
    void SetOpacity(float opacity);
    // Whether the pointer can pick this element (its children are picked independently).
    bool IsPicking() const;
    // Lets the pointer pick or pass through this element.
    void SetPicking(bool picking);
    // True while the pointer is over the element or one of its descendants (":hover").
    bool IsHovered() const;
    // Set by the pointer router.
    void SetHovered(bool hovered);
    // True while the pointer went down on the element and has not come up (":active").
    bool IsPressed() const;
    // Set by the pointer router.
    void SetPressed(bool pressed);

    // Marks the element as the root of a drawn panel, so its subtree counts as attached.
    void SetPanelRoot(bool panelRoot);
    // True when the element hangs (or is) under a panel root.
    bool IsAttached() const;

    // The style set on this element itself; inline values override every sheet.
    StyleProperties& Style();
    // The style set on this element itself.
    const StyleProperties& Style() const;
    // The style after the cascade and the running transitions.
    const ComputedStyle& Resolved() const;
    // For the cascade and the transitions: the resolved style to write.
    ComputedStyle& ResolvedForUpdate();
    // For the transitions: the animation state.
    TransitionState& Transitions();

    // For the cascade: true when something its own style depends on changed since the element was
    // last cascaded (a class, the name, the inline style, a state, its sheets, its place in a tree);
    // its whole subtree is then restyled, since descendants inherit and match on it.
    bool NeedsRestyle() const { return _restyle; }
    // For the cascade: true when some descendant needs restyling.
    bool HasRestyleBelow() const { return _restyleBelow; }
    // For the cascade: the element and what is below it are up to date.
    void MarkRestyled();

    // Style sheets attached here apply to this element and its whole subtree.
    void AddStyleSheet(std::shared_ptr<const StyleSheet> sheet);
    // Detaches one sheet; false when it was not attached here.
    bool RemoveStyleSheet(const StyleSheet& sheet);
    // Detaches every sheet attached here.
    void ClearStyleSheets();
    // Draws a decoded picture as the background in place of the style's image; null draws none.
    void SetBackgroundTexture(std::shared_ptr<const render::Texture> texture);
    // True once SetBackgroundTexture has been called: the style's background image is then ignored.
    bool HasBackgroundTexture() const;
    // The picture set by SetBackgroundTexture, or null.
    const std::shared_ptr<const render::Texture>& BackgroundTexture() const;
    // The sheets attached here, in the order they were added.
    const std::vector<std::shared_ptr<const StyleSheet>>& StyleSheets() const;

    // The box found by the last layout pass, in reference pixels from the root's corner.
    const Rect& LayoutRect() const;
    // Stores the box found by a layout pass.
    void SetLayoutRect(const Rect& rect);
    // Called by the layout once this element and its whole subtree are placed; controls whose
    // parts depend on the final sizes adjust them here.
    virtual void LayoutFinished();

    // The content size a leaf asks for (text, a picture) within the given width (<= 0: unlimited);
    // false when the element has no content of its own and its children decide its size.
    virtual bool MeasureContent(float availableWidth, float& width, float& height) const;
    // Draws the element's own content (not background or border) into its content box, given in
    // window pixels; scale is window pixels per reference pixel.
    virtual void PaintContent(DrawList& list, const Rect& contentBox, float scale) const;

    // A counter that moves whenever any element's tree, classes, style, state or content changes,
    // so panels know when to cascade and lay out again.
    static std::uint64_t Revision();
    // Moves the revision on; controls call it when their content changes.
    static void MarkChanged();

    // Registers a handler for one event type and phase; it dies with the element.
    HandlerId On(PointerEventType type, EventPhase phase, PointerHandler handler);
    // Unregisters a handler; false when the id is not registered here.
    bool Off(HandlerId id);
    // Runs this element's handlers for the event's type and the given phase, on a snapshot.
    void RunHandlers(PointerEvent& event, EventPhase phase);

protected:
    // Subclasses are made through their own Create functions.
    explicit Element(std::string name);
    // Appends one of the element's own parts directly under it, whatever ChildContainer() says.
    bool AddPart(std::shared_ptr<Element> part);

private:
    struct HandlerEntry {
        HandlerId id;
        PointerEventType type;
        EventPhase phase;
        std::shared_ptr<PointerHandler> handler;
    };

    bool IsSelfOrAncestor(const Element& other) const;
    // Levels from the top of the tree down to this element (a root is on level 1).
    std::size_t Level() const;
    // Levels of the deepest branch from this element down (a leaf has 1).
    std::size_t Height() const;
    bool InsertHere(std::size_t index, std::shared_ptr<Element> child);
    template <typename T> void QueryTypeInto(std::vector<std::shared_ptr<T>>& out) const;
    // A style input of this element changed: it and its subtree restyle at the next cascade.
    void NeedRestyle();
    void QueryAllInto(std::string_view className, std::vector<std::shared_ptr<Element>>& out) const;

    std::string _name;
    std::vector<std::string> _classes;
    std::vector<ClassNames::Id> _classIds; // the same classes, interned, in the same order
    Element* _parent = nullptr;
    std::vector<std::shared_ptr<Element>> _children;
    bool _enabled = true;
    bool _picking = true;
    bool _hovered = false;
    bool _pressed = false;
    bool _panelRoot = false;
    StyleProperties _style;
    ComputedStyle _resolved;
    TransitionState _transitions;
    std::vector<std::shared_ptr<const StyleSheet>> _sheets;
    std::shared_ptr<const render::Texture> _backgroundTexture;
    bool _hasBackgroundTexture = false;
    Rect _layout;
    std::vector<HandlerEntry> _handlers;
    HandlerId _nextHandlerId = 1;
    bool _restyle = true; // never cascaded yet
    bool _restyleBelow = false;
};

template <typename T> std::shared_ptr<T> Element::Query(std::string_view name) const {
    if constexpr (std::is_same_v<T, Element>) {
        return QueryName(name);
    } else {
        for (const auto& child : _children) {
            if (child->_name == name)
                if (auto typed = std::dynamic_pointer_cast<T>(child)) return typed;
            if (auto found = child->template Query<T>(name)) return found;
        }
        return nullptr;
    }
}

template <typename T> void Element::QueryTypeInto(std::vector<std::shared_ptr<T>>& out) const {
    for (const auto& child : _children) {
        if (auto typed = std::dynamic_pointer_cast<T>(child)) out.push_back(std::move(typed));
        child->QueryTypeInto(out);
    }
}

template <typename T> std::vector<std::shared_ptr<T>> Element::QueryAllOfType() const {
    std::vector<std::shared_ptr<T>> out;
    QueryTypeInto(out);
    return out;
}

} // namespace engine::ui
