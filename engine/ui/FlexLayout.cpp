#include "engine/ui/FlexLayout.h"

#include <algorithm>

namespace engine::ui {

namespace {

struct Sides {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;
};

// Percent margins and paddings use the containing width on every side, so a square
// inset stays square in a portrait box.
Sides ResolveSides(const Edges& edges, float base) {
    return {edges.left.Resolve(base, 0.0f), edges.top.Resolve(base, 0.0f), edges.right.Resolve(base, 0.0f),
            edges.bottom.Resolve(base, 0.0f)};
}

float ClampSize(float value, const Length& min, const Length& max, float base) {
    if (!max.IsAuto()) value = std::min(value, max.Resolve(base, value));
    if (!min.IsAuto()) value = std::max(value, min.Resolve(base, value));
    return std::max(value, 0.0f);
}

bool InFlow(const Element& element) {
    return element.Display() != DisplayMode::None && element.Style().position == PositionMode::Relative;
}

// The border-box size an element asks for: its set sizes, else what its flowing children need.
// Percentages inside a box whose own size is still open resolve against zero.
Size Intrinsic(const Element& element, float baseWidth, float baseHeight) {
    const InlineStyle& style = element.Style();
    const Sides pad = ResolveSides(style.padding, baseWidth);
    float width = style.width.Resolve(baseWidth, -1.0f);
    float height = style.height.Resolve(baseHeight, -1.0f);
    if (width < 0.0f || height < 0.0f) {
        const float innerWidth = width >= 0.0f ? std::max(0.0f, width - pad.left - pad.right) : 0.0f;
        const float innerHeight = height >= 0.0f ? std::max(0.0f, height - pad.top - pad.bottom) : 0.0f;
        const bool row = style.flexDirection == FlexDirection::Row;
        float along = 0.0f;
        float across = 0.0f;
        for (const auto& child : element.Children()) {
            if (!InFlow(*child)) continue;
            const Size size = Intrinsic(*child, innerWidth, innerHeight);
            const Sides margin = ResolveSides(child->Style().margin, innerWidth);
            const float outerWidth = size.width + margin.left + margin.right;
            const float outerHeight = size.height + margin.top + margin.bottom;
            along += row ? outerWidth : outerHeight;
            across = std::max(across, row ? outerHeight : outerWidth);
        }
        if (width < 0.0f) width = pad.left + pad.right + (row ? along : across);
        if (height < 0.0f) height = pad.top + pad.bottom + (row ? across : along);
    }
    return {ClampSize(width, style.minWidth, style.maxWidth, baseWidth),
            ClampSize(height, style.minHeight, style.maxHeight, baseHeight)};
}

void Collapse(Element& element, float x, float y) {
    element.SetLayoutRect({x, y, 0.0f, 0.0f});
    for (const auto& child : element.Children())
        Collapse(*child, x, y);
}

struct Item {
    Element* element = nullptr;
    Sides margin;
    float main = 0.0f;
    float cross = 0.0f;
};

void LayoutChildren(Element& parent, float baseWidth);

// Relative offsets move the box after flow, leaving its siblings where they were.
Rect Offset(Rect rect, const InlineStyle& style, float baseWidth, float baseHeight) {
    if (!style.left.IsAuto())
        rect.x += style.left.Resolve(baseWidth, 0.0f);
    else if (!style.right.IsAuto())
        rect.x -= style.right.Resolve(baseWidth, 0.0f);
    if (!style.top.IsAuto())
        rect.y += style.top.Resolve(baseHeight, 0.0f);
    else if (!style.bottom.IsAuto())
        rect.y -= style.bottom.Resolve(baseHeight, 0.0f);
    return rect;
}

void LayoutFlow(Element& parent, float contentX, float contentY, float contentWidth, float contentHeight) {
    const InlineStyle& style = parent.Style();
    const bool row = style.flexDirection == FlexDirection::Row;
    const float mainSize = row ? contentWidth : contentHeight;
    const float crossSize = row ? contentHeight : contentWidth;

    std::vector<Item> items;
    float used = 0.0f;
    float totalGrow = 0.0f;
    float totalShrink = 0.0f;
    for (const auto& child : parent.Children()) {
        if (!InFlow(*child)) continue;
        const InlineStyle& cs = child->Style();
        Item item{child.get(), ResolveSides(cs.margin, contentWidth)};
        const Size size = Intrinsic(*child, contentWidth, contentHeight);
        item.main = row ? size.width : size.height;
        item.cross = row ? size.height : size.width;
        const Length& crossLength = row ? cs.height : cs.width;
        if (style.alignItems == Align::Stretch && crossLength.IsAuto()) {
            const float margins =
                row ? item.margin.top + item.margin.bottom : item.margin.left + item.margin.right;
            item.cross = row ? ClampSize(crossSize - margins, cs.minHeight, cs.maxHeight, contentHeight)
                             : ClampSize(crossSize - margins, cs.minWidth, cs.maxWidth, contentWidth);
        }
        used +=
            item.main + (row ? item.margin.left + item.margin.right : item.margin.top + item.margin.bottom);
        totalGrow += std::max(cs.flexGrow, 0.0f);
        totalShrink += std::max(cs.flexShrink, 0.0f) * item.main;
        items.push_back(item);
    }

    // One pass of grow or shrink, then clamping; a clamped item does not hand its share on.
    const float free = mainSize - used;
    for (Item& item : items) {
        const InlineStyle& cs = item.element->Style();
        if (free > 0.0f && totalGrow > 0.0f)
            item.main += free * std::max(cs.flexGrow, 0.0f) / totalGrow;
        else if (free < 0.0f && totalShrink > 0.0f)
            item.main += free * std::max(cs.flexShrink, 0.0f) * item.main / totalShrink;
        item.main = row ? ClampSize(item.main, cs.minWidth, cs.maxWidth, contentWidth)
                        : ClampSize(item.main, cs.minHeight, cs.maxHeight, contentHeight);
    }

    float outerTotal = 0.0f;
    for (const Item& item : items)
        outerTotal +=
            item.main + (row ? item.margin.left + item.margin.right : item.margin.top + item.margin.bottom);
    const float leftover = mainSize - outerTotal;
    float position = 0.0f;
    float gap = 0.0f;
    switch (style.justifyContent) {
    case Justify::Start:
        break;
    case Justify::Center:
        position = leftover / 2.0f;
        break;
    case Justify::End:
        position = leftover;
        break;
    case Justify::SpaceBetween:
        if (items.size() > 1 && leftover > 0.0f) gap = leftover / static_cast<float>(items.size() - 1);
        break;
    }

    for (const Item& item : items) {
        const float marginMainStart = row ? item.margin.left : item.margin.top;
        const float marginMainEnd = row ? item.margin.right : item.margin.bottom;
        const float marginCrossStart = row ? item.margin.top : item.margin.left;
        const float marginCrossEnd = row ? item.margin.bottom : item.margin.right;
        position += marginMainStart;
        float crossPosition = marginCrossStart;
        const float crossRoom = crossSize - item.cross - marginCrossStart - marginCrossEnd;
        if (style.alignItems == Align::Center)
            crossPosition += crossRoom / 2.0f;
        else if (style.alignItems == Align::End)
            crossPosition += crossRoom;
        Rect rect = row ? Rect{contentX + position, contentY + crossPosition, item.main, item.cross}
                        : Rect{contentX + crossPosition, contentY + position, item.cross, item.main};
        item.element->SetLayoutRect(Offset(rect, item.element->Style(), contentWidth, contentHeight));
        LayoutChildren(*item.element, contentWidth);
        position += item.main + marginMainEnd + gap;
    }
}

// Absolute children are placed against the parent's padding box and take no room in the flow;
// with neither side set they stay at the content corner.
void LayoutAbsolute(Element& child, const Rect& box, float contentX, float contentY) {
    const InlineStyle& cs = child.Style();
    const Sides margin = ResolveSides(cs.margin, box.width);
    const Size size = Intrinsic(child, box.width, box.height);
    float width = size.width;
    float height = size.height;
    if (cs.width.IsAuto() && !cs.left.IsAuto() && !cs.right.IsAuto())
        width = ClampSize(box.width - cs.left.Resolve(box.width, 0.0f) - cs.right.Resolve(box.width, 0.0f) -
                              margin.left - margin.right,
                          cs.minWidth, cs.maxWidth, box.width);
    if (cs.height.IsAuto() && !cs.top.IsAuto() && !cs.bottom.IsAuto())
        height = ClampSize(box.height - cs.top.Resolve(box.height, 0.0f) -
                               cs.bottom.Resolve(box.height, 0.0f) - margin.top - margin.bottom,
                           cs.minHeight, cs.maxHeight, box.height);
    float x = contentX + margin.left;
    if (!cs.left.IsAuto())
        x = box.x + cs.left.Resolve(box.width, 0.0f) + margin.left;
    else if (!cs.right.IsAuto())
        x = box.x + box.width - cs.right.Resolve(box.width, 0.0f) - width - margin.right;
    float y = contentY + margin.top;
    if (!cs.top.IsAuto())
        y = box.y + cs.top.Resolve(box.height, 0.0f) + margin.top;
    else if (!cs.bottom.IsAuto())
        y = box.y + box.height - cs.bottom.Resolve(box.height, 0.0f) - height - margin.bottom;
    child.SetLayoutRect({x, y, width, height});
    LayoutChildren(child, box.width);
}

void LayoutChildren(Element& parent, float baseWidth) {
    const Rect box = parent.LayoutRect();
    const Sides pad = ResolveSides(parent.Style().padding, baseWidth);
    const float contentX = box.x + pad.left;
    const float contentY = box.y + pad.top;
    const float contentWidth = std::max(0.0f, box.width - pad.left - pad.right);
    const float contentHeight = std::max(0.0f, box.height - pad.top - pad.bottom);

    LayoutFlow(parent, contentX, contentY, contentWidth, contentHeight);
    for (const auto& child : parent.Children()) {
        if (child->Display() == DisplayMode::None)
            Collapse(*child, contentX, contentY);
        else if (child->Style().position == PositionMode::Absolute)
            LayoutAbsolute(*child, box, contentX, contentY);
    }
}

} // namespace

void FlexLayout::Solve(Element& root, float width, float height) {
    if (root.Display() == DisplayMode::None) {
        Collapse(root, 0.0f, 0.0f);
        return;
    }
    root.SetLayoutRect({0.0f, 0.0f, std::max(width, 0.0f), std::max(height, 0.0f)});
    LayoutChildren(root, width);
}

} // namespace engine::ui
