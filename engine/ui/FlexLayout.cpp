#include "engine/ui/FlexLayout.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace engine::ui {

namespace {

struct Sides {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

struct BoxSize {
    float width = 0.0f;
    float height = 0.0f;
};

// Percent margins and paddings use the containing width on every side, so a square
// inset stays square in a portrait box.
Sides MarginOf(const ComputedStyle& s, float base) {
    return {s.marginLeft.Resolve(base, 0.0f), s.marginTop.Resolve(base, 0.0f),
            s.marginRight.Resolve(base, 0.0f), s.marginBottom.Resolve(base, 0.0f)};
}

// Padding and border together: what lies between the border box and the content box.
Sides InsetOf(const ComputedStyle& s, float base) {
    return {s.paddingLeft.Resolve(base, 0.0f) + std::max(s.borderLeftWidth, 0.0f),
            s.paddingTop.Resolve(base, 0.0f) + std::max(s.borderTopWidth, 0.0f),
            s.paddingRight.Resolve(base, 0.0f) + std::max(s.borderRightWidth, 0.0f),
            s.paddingBottom.Resolve(base, 0.0f) + std::max(s.borderBottomWidth, 0.0f)};
}

float ClampSize(float value, const Length& min, const Length& max, float base) {
    if (!max.IsAuto()) value = std::min(value, max.Resolve(base, value));
    if (!min.IsAuto()) value = std::max(value, min.Resolve(base, value));
    return std::max(value, 0.0f);
}

bool InFlow(const Element& element) {
    return element.Display() != DisplayMode::None && element.Resolved().position == PositionMode::Relative;
}

struct Item {
    Element* element = nullptr;
    Sides margin;
    float main = 0.0f;
    float cross = 0.0f;
    Align align = Align::Stretch;
    float base = 0.0f;      // the size before growing or shrinking, before min and max
    float violation = 0.0f; // how far a min or max size moved it in the last round
    bool frozen = false;

    float MainMargins(bool row) const { return row ? margin.Horizontal() : margin.Vertical(); }
    float CrossMargins(bool row) const { return row ? margin.Vertical() : margin.Horizontal(); }
};

// Grows or shrinks one line's items to fill the main size. An item that a min or max size stops
// is frozen there and the rest share what it could not take, round after round, so a row of
// growing buttons with one capped still fills its line.
void Distribute(std::vector<Item>& line, bool row, float mainSize, float contentWidth, float contentHeight) {
    const auto clamp = [&](const Item& item, float size) {
        const ComputedStyle& cs = item.element->Resolved();
        return row ? ClampSize(size, cs.minWidth, cs.maxWidth, contentWidth)
                   : ClampSize(size, cs.minHeight, cs.maxHeight, contentHeight);
    };
    float used = 0.0f;
    for (const Item& item : line)
        used += item.main + item.MainMargins(row);
    const bool growing = mainSize - used > 0.0f;
    for (Item& item : line) {
        const ComputedStyle& cs = item.element->Resolved();
        item.frozen = (growing ? cs.flexGrow : cs.flexShrink) <= 0.0f;
    }
    // Each round freezes at least one item, so the line settles within its item count.
    for (std::size_t round = 0; round <= line.size(); ++round) {
        float free = mainSize;
        float weights = 0.0f;
        for (const Item& item : line) {
            const ComputedStyle& cs = item.element->Resolved();
            free -= (item.frozen ? item.main : item.base) + item.MainMargins(row);
            if (!item.frozen) weights += growing ? cs.flexGrow : std::max(cs.flexShrink, 0.0f) * item.base;
        }
        float violation = 0.0f;
        for (Item& item : line) {
            if (item.frozen) continue;
            const ComputedStyle& cs = item.element->Resolved();
            const float weight = growing ? cs.flexGrow : std::max(cs.flexShrink, 0.0f) * item.base;
            const float wanted = weights > 0.0f ? item.base + free * weight / weights : item.base;
            item.main = clamp(item, wanted);
            item.violation = item.main - wanted;
            violation += item.violation;
        }
        bool anyOpen = false;
        for (Item& item : line) {
            if (item.frozen) continue;
            // Positive: minimum sizes stopped items, so the others had too much; negative: maximums.
            if (violation == 0.0f || (violation > 0.0f && item.violation > 0.0f) ||
                (violation < 0.0f && item.violation < 0.0f))
                item.frozen = true;
            anyOpen = anyOpen || !item.frozen;
        }
        if (!anyOpen) break;
    }
}

// The HUD measures and lays out again on most frames; its line buffers are kept between solves so
// a frame allocates nothing. A parent's lines stay in use while its children are laid out, so there is
// one set per nesting depth (a deque, so growing it never moves the sets in use).
struct LineBuffers {
    std::vector<std::vector<Item>> lines;
    std::size_t count = 0;

    std::vector<Item>& Open() {
        if (count == lines.size()) lines.emplace_back();
        std::vector<Item>& line = lines[count++];
        line.clear();
        return line;
    }
};

class DepthLines {
public:
    DepthLines() {
        if (t_depth == t_sets.size()) t_sets.emplace_back();
        _set = &t_sets[t_depth++];
        _set->count = 0;
    }
    ~DepthLines() { --t_depth; }
    DepthLines(const DepthLines&) = delete;
    DepthLines& operator=(const DepthLines&) = delete;

    LineBuffers& operator*() { return *_set; }
    LineBuffers* operator->() { return _set; }

private:
    static thread_local std::deque<LineBuffers> t_sets;
    static thread_local std::size_t t_depth;
    LineBuffers* _set;
};
thread_local std::deque<LineBuffers> DepthLines::t_sets;
thread_local std::size_t DepthLines::t_depth = 0;

BoxSize Intrinsic(const Element& element, float baseWidth, float baseHeight, float knownWidth = -1.0f);

// One flowing child as its line first sees it, before growing or shrinking. In a column whose
// width is known, a stretched child takes that width before it is measured, so its text wraps
// where it will be drawn. A flex basis counts only where the main size is known.
Item MakeItem(Element& child, const ComputedStyle& parent, float contentWidth, float contentHeight,
              bool widthKnown, bool mainKnown) {
    const bool row = parent.flexDirection == FlexDirection::Row;
    const ComputedStyle& cs = child.Resolved();
    Item item{&child, MarginOf(cs, contentWidth)};
    item.align = cs.alignSelf != Align::Auto ? cs.alignSelf : parent.alignItems;
    const Length& crossLength = row ? cs.height : cs.width;
    float knownWidth = -1.0f;
    if (widthKnown && !row && item.align == Align::Stretch && crossLength.IsAuto() &&
        parent.flexWrap != FlexWrap::Wrap)
        knownWidth = ClampSize(contentWidth - item.CrossMargins(row), cs.minWidth, cs.maxWidth, contentWidth);
    const BoxSize size = Intrinsic(child, contentWidth, contentHeight, knownWidth);
    item.main = row ? size.width : size.height;
    item.cross = row ? size.height : size.width;
    item.base = item.main;
    if (mainKnown && !cs.flexBasis.IsAuto()) {
        item.base = cs.flexBasis.Resolve(row ? contentWidth : contentHeight, item.main);
        item.main = row ? ClampSize(item.base, cs.minWidth, cs.maxWidth, contentWidth)
                        : ClampSize(item.base, cs.minHeight, cs.maxHeight, contentHeight);
    }
    return item;
}

// The border-box size an element asks for: its set sizes, else its own content (text, a picture),
// else what its flowing children need. A known width (>= 0) wins over everything for the width,
// so text measured for its height wraps at the width it will really get. Percentages inside a box
// whose own size is still open resolve against zero.
BoxSize Intrinsic(const Element& element, float baseWidth, float baseHeight, float knownWidth) {
    const ComputedStyle& style = element.Resolved();
    const Sides inset = InsetOf(style, baseWidth);
    float width = knownWidth >= 0.0f ? knownWidth : style.width.Resolve(baseWidth, -1.0f);
    float height = style.height.Resolve(baseHeight, -1.0f);
    if (width < 0.0f || height < 0.0f) {
        const float room =
            width >= 0.0f
                ? std::max(0.0f, width - inset.Horizontal())
                : std::max(0.0f, baseWidth - inset.Horizontal() - MarginOf(style, baseWidth).Horizontal());
        float contentWidth = 0.0f;
        float contentHeight = 0.0f;
        if (element.MeasureContent(room, contentWidth, contentHeight)) {
            contentWidth = std::min(contentWidth, room > 0.0f ? room : contentWidth);
        } else {
            const float innerWidth = width >= 0.0f ? room : 0.0f;
            const float innerHeight = height >= 0.0f ? std::max(0.0f, height - inset.Vertical()) : 0.0f;
            const bool row = style.flexDirection == FlexDirection::Row;
            DepthLines buffers;
            std::vector<Item>& line = buffers->Open();
            for (const auto& child : element.Children())
                if (InFlow(*child))
                    line.push_back(MakeItem(*child, style, innerWidth, innerHeight, width >= 0.0f,
                                            (row ? width : height) >= 0.0f));
            // A row of known width shares it out as the layout will, and its children's heights are
            // measured at the widths they get: text in a shrunk child wraps onto more lines, and
            // the row must be tall enough for them.
            if (row && width >= 0.0f && style.flexWrap != FlexWrap::Wrap) {
                Distribute(line, row, innerWidth, innerWidth, innerHeight);
                for (Item& item : line)
                    if (item.element->Resolved().height.IsAuto())
                        item.cross = Intrinsic(*item.element, innerWidth, innerHeight, item.main).height;
            }
            // A wrapping row of a known width breaks into lines as the layout will, and stacks them.
            const bool wrapRows = row && style.flexWrap == FlexWrap::Wrap && innerWidth > 0.0f;
            float along = 0.0f;
            float across = 0.0f;
            float widest = 0.0f;
            float stacked = 0.0f;
            for (const Item& item : line) {
                const float outerMain = item.main + item.MainMargins(row);
                if (wrapRows && along > 0.0f && along + outerMain > innerWidth) {
                    widest = std::max(widest, along);
                    stacked += across;
                    along = across = 0.0f;
                }
                along += outerMain;
                across = std::max(across, item.cross + item.CrossMargins(row));
            }
            if (wrapRows) {
                along = std::max(widest, along);
                across += stacked;
            }
            contentWidth = row ? along : across;
            contentHeight = row ? across : along;
        }
        if (width < 0.0f) width = inset.Horizontal() + contentWidth;
        if (height < 0.0f) height = inset.Vertical() + contentHeight;
    }
    return {ClampSize(width, style.minWidth, style.maxWidth, baseWidth),
            ClampSize(height, style.minHeight, style.maxHeight, baseHeight)};
}

void Collapse(Element& element, float x, float y) {
    element.SetLayoutRect({x, y, 0.0f, 0.0f});
    for (const auto& child : element.Children())
        Collapse(*child, x, y);
}

void LayoutChildren(Element& parent, float baseWidth);

// Relative offsets move the box after flow, leaving its siblings where they were.
Rect Offset(Rect rect, const ComputedStyle& style, float baseWidth, float baseHeight) {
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

void PlaceLine(std::vector<Item>& line, const ComputedStyle& style, bool row, float mainSize, float lineCross,
               float contentX, float contentY, float crossOffset, float contentWidth, float contentHeight) {
    float outerTotal = 0.0f;
    for (const Item& item : line)
        outerTotal += item.main + item.MainMargins(row);
    const float leftover = mainSize - outerTotal;
    const float count = static_cast<float>(line.size());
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
        if (line.size() > 1 && leftover > 0.0f) gap = leftover / (count - 1.0f);
        break;
    case Justify::SpaceAround:
        if (leftover > 0.0f) {
            gap = leftover / count;
            position = gap / 2.0f;
        }
        break;
    }

    for (Item& item : line) {
        const ComputedStyle& cs = item.element->Resolved();
        const Length& crossLength = row ? cs.height : cs.width;
        if (item.align == Align::Stretch && crossLength.IsAuto()) {
            item.cross =
                row ? ClampSize(lineCross - item.CrossMargins(row), cs.minHeight, cs.maxHeight, contentHeight)
                    : ClampSize(lineCross - item.CrossMargins(row), cs.minWidth, cs.maxWidth, contentWidth);
        } else if (row && cs.height.IsAuto()) {
            // The final width is known now; text wraps at it, so its height is measured again.
            item.cross = Intrinsic(*item.element, contentWidth, contentHeight, item.main).height;
        }
        const float marginMainStart = row ? item.margin.left : item.margin.top;
        const float marginMainEnd = row ? item.margin.right : item.margin.bottom;
        const float marginCrossStart = row ? item.margin.top : item.margin.left;
        position += marginMainStart;
        float crossPosition = crossOffset + marginCrossStart;
        const float crossRoom = lineCross - item.cross - item.CrossMargins(row);
        if (item.align == Align::Center)
            crossPosition += crossRoom / 2.0f;
        else if (item.align == Align::End)
            crossPosition += crossRoom;
        Rect rect = row ? Rect{contentX + position, contentY + crossPosition, item.main, item.cross}
                        : Rect{contentX + crossPosition, contentY + position, item.cross, item.main};
        item.element->SetLayoutRect(Offset(rect, cs, contentWidth, contentHeight));
        LayoutChildren(*item.element, contentWidth);
        position += item.main + marginMainEnd + gap;
    }
}


void LayoutFlow(Element& parent, float contentX, float contentY, float contentWidth, float contentHeight) {
    const ComputedStyle& style = parent.Resolved();
    const bool row = style.flexDirection == FlexDirection::Row;
    const float mainSize = row ? contentWidth : contentHeight;
    const float crossSize = row ? contentHeight : contentWidth;
    const bool wrap = style.flexWrap == FlexWrap::Wrap;

    DepthLines buffers;
    std::vector<Item>* current = &buffers->Open();
    float lineUsed = 0.0f;
    for (const auto& child : parent.Children()) {
        if (!InFlow(*child)) continue;
        const Item item = MakeItem(*child, style, contentWidth, contentHeight, true, true);
        const float outer = item.main + item.MainMargins(row);
        if (wrap && !current->empty() && lineUsed + outer > mainSize) {
            current = &buffers->Open();
            lineUsed = 0.0f;
        }
        lineUsed += outer;
        current->push_back(item);
    }

    float crossOffset = 0.0f;
    for (std::size_t l = 0; l < buffers->count; ++l) {
        std::vector<Item>& line = buffers->lines[l];
        if (line.empty()) continue;
        Distribute(line, row, mainSize, contentWidth, contentHeight);
        float lineCross = crossSize;
        if (wrap) {
            lineCross = 0.0f;
            for (const Item& item : line)
                lineCross = std::max(lineCross, item.cross + item.CrossMargins(row));
        }
        PlaceLine(line, style, row, mainSize, lineCross, contentX, contentY, crossOffset, contentWidth,
                  contentHeight);
        crossOffset += lineCross;
    }
}

// Absolute children are placed against the parent's padding box and take no room in the flow;
// with neither side set they stay at the content corner.
void LayoutAbsolute(Element& child, const Rect& box, float contentX, float contentY) {
    const ComputedStyle& cs = child.Resolved();
    const Sides margin = MarginOf(cs, box.width);
    float knownWidth = -1.0f;
    if (cs.width.IsAuto() && !cs.left.IsAuto() && !cs.right.IsAuto())
        knownWidth = ClampSize(box.width - cs.left.Resolve(box.width, 0.0f) -
                                   cs.right.Resolve(box.width, 0.0f) - margin.Horizontal(),
                               cs.minWidth, cs.maxWidth, box.width);
    const BoxSize size = Intrinsic(child, box.width, box.height, knownWidth);
    const float width = size.width;
    float height = size.height;
    if (cs.height.IsAuto() && !cs.top.IsAuto() && !cs.bottom.IsAuto())
        height = ClampSize(box.height - cs.top.Resolve(box.height, 0.0f) -
                               cs.bottom.Resolve(box.height, 0.0f) - margin.Vertical(),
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
    const Sides inset = InsetOf(parent.Resolved(), baseWidth);
    const float contentX = box.x + inset.left;
    const float contentY = box.y + inset.top;
    const float contentWidth = std::max(0.0f, box.width - inset.Horizontal());
    const float contentHeight = std::max(0.0f, box.height - inset.Vertical());

    LayoutFlow(parent, contentX, contentY, contentWidth, contentHeight);
    for (const auto& child : parent.Children()) {
        if (child->Display() == DisplayMode::None)
            Collapse(*child, contentX, contentY);
        else if (child->Resolved().position == PositionMode::Absolute)
            LayoutAbsolute(*child, box, contentX, contentY);
    }
    parent.LayoutFinished();
}

} // namespace

Rect FlexLayout::ContentBox(const Element& element) {
    const Rect box = element.LayoutRect();
    const float base = element.Parent() != nullptr ? element.Parent()->LayoutRect().width : box.width;
    const Sides inset = InsetOf(element.Resolved(), base);
    return {box.x + inset.left, box.y + inset.top, std::max(0.0f, box.width - inset.Horizontal()),
            std::max(0.0f, box.height - inset.Vertical())};
}

void FlexLayout::Move(Element& element, float dx, float dy) {
    Rect rect = element.LayoutRect();
    rect.x += dx;
    rect.y += dy;
    element.SetLayoutRect(rect);
    for (const auto& child : element.Children())
        Move(*child, dx, dy);
}

void FlexLayout::Solve(Element& root, float width, float height) {
    if (root.Display() == DisplayMode::None) {
        Collapse(root, 0.0f, 0.0f);
        return;
    }
    root.SetLayoutRect({0.0f, 0.0f, std::max(width, 0.0f), std::max(height, 0.0f)});
    LayoutChildren(root, width);
}

} // namespace engine::ui
