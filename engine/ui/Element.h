#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/Style.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Identifies one registered pointer handler on its element.
using HandlerId = std::uint64_t;
// A pointer handler; it may change the tree, even clear the page it sits on.
using PointerHandler = std::function<void(PointerEvent&)>;

// A node of the retained UI tree. Always owned through shared_ptr, so a reference kept
// after its page is cleared stays harmless.
class Element : public std::enable_shared_from_this<Element> {
public:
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
    // The classes in the order they were added.
    const std::vector<std::string>& Classes() const;

    // The parent, or null for a detached element or a root.
    Element* Parent() const;
    // The children in tree order.
    const std::vector<std::shared_ptr<Element>>& Children() const;
    // Appends a child, taking it from its old parent; refuses null, itself and its ancestors.
    bool Add(std::shared_ptr<Element> child);
    // Inserts a child before index (clamped to the end), with the same rules as Add.
    bool Insert(std::size_t index, std::shared_ptr<Element> child);
    // Detaches a direct child; false when it is not one.
    bool Remove(Element& child);
    // Detaches every child.
    void Clear();
    // Detaches the element from its parent, if any.
    void RemoveFromParent();

    // The first descendant (not the element itself) with the name, in tree order.
    std::shared_ptr<Element> Query(std::string_view name) const;
    // Every descendant (not the element itself) with the class, in tree order.
    std::vector<std::shared_ptr<Element>> QueryAll(std::string_view className) const;

    // Whether the element takes part in layout; None takes no space and hides the subtree.
    DisplayMode Display() const;
    // Sets the display mode.
    void SetDisplay(DisplayMode display);
    // The element's own visibility; hidden elements keep their space but are not picked.
    bool IsVisible() const;
    // Shows or hides the element.
    void SetVisible(bool visible);
    // The element's own enabled flag.
    bool IsEnabledSelf() const;
    // True when the element and all its ancestors are enabled.
    bool IsEnabledInHierarchy() const;
    // Sets the element's own enabled flag.
    void SetEnabled(bool enabled);
    // Opacity in [0, 1].
    float Opacity() const;
    // Sets the opacity, clamped to [0, 1].
    void SetOpacity(float opacity);
    // Whether the pointer can pick this element (its children are picked independently).
    bool IsPicking() const;
    // Lets the pointer pick or pass through this element.
    void SetPicking(bool picking);

    // The style set on this element.
    InlineStyle& Style();
    // The style set on this element.
    const InlineStyle& Style() const;

    // The box found by the last layout pass, in reference pixels from the root's corner.
    const Rect& LayoutRect() const;
    // Stores the box found by a layout pass.
    void SetLayoutRect(const Rect& rect);

    // Registers a handler for one event type and phase; it dies with the element.
    HandlerId On(PointerEventType type, EventPhase phase, PointerHandler handler);
    // Unregisters a handler; false when the id is not registered here.
    bool Off(HandlerId id);
    // Runs this element's handlers for the event's type and the given phase, on a snapshot.
    void RunHandlers(PointerEvent& event, EventPhase phase);

protected:
    // Subclasses are made through their own Create functions.
    explicit Element(std::string name);

private:
    struct HandlerEntry {
        HandlerId id;
        PointerEventType type;
        EventPhase phase;
        std::shared_ptr<PointerHandler> handler;
    };

    bool IsSelfOrAncestor(const Element& other) const;
    void QueryAllInto(std::string_view className, std::vector<std::shared_ptr<Element>>& out) const;

    std::string _name;
    std::vector<std::string> _classes;
    Element* _parent = nullptr;
    std::vector<std::shared_ptr<Element>> _children;
    DisplayMode _display = DisplayMode::Flex;
    bool _visible = true;
    bool _enabled = true;
    float _opacity = 1.0f;
    bool _picking = true;
    InlineStyle _style;
    Rect _layout;
    std::vector<HandlerEntry> _handlers;
    HandlerId _nextHandlerId = 1;
};

} // namespace engine::ui
