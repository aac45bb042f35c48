#include "engine/ui/StyleCascade.h"

#include "engine/ui/StyleSheet.h"

#include <algorithm>
#include <utility>

namespace engine::ui {

namespace {

struct Match {
    int specificity;
    std::size_t order; // sheet position in the ancestor walk, then rule position
    const StyleProperties* properties;
};

// How long a change of the named property animates, from transition-property and
// transition-duration paired by position (durations repeat when there are fewer of them).
float DurationFor(const ComputedStyle& style, const char* property) {
    if (style.transitionDuration.empty()) return 0.0f;
    const auto& names = style.transitionProperty;
    if (names.empty()) return style.transitionDuration.front(); // unset list means "all"
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "none") return 0.0f;
        if (names[i] == "all" || names[i] == property)
            return style.transitionDuration[i % style.transitionDuration.size()];
    }
    return 0.0f;
}

void Read(const ComputedStyle& s, const char* which, float out[2]) {
    const std::string_view w = which;
    if (w == "opacity") {
        out[0] = s.opacity;
        out[1] = 0.0f;
    } else if (w == "scale") {
        out[0] = s.scale.x;
        out[1] = s.scale.y;
    } else if (w == "rotate") {
        out[0] = s.rotate;
        out[1] = 0.0f;
    } else {
        out[0] = s.translate.x.value;
        out[1] = s.translate.y.value;
    }
}

void Write(ComputedStyle& s, const char* which, const float value[2]) {
    const std::string_view w = which;
    if (w == "opacity") {
        s.opacity = value[0];
    } else if (w == "scale") {
        s.scale = {value[0], value[1]};
    } else if (w == "rotate") {
        s.rotate = value[0];
    } else {
        s.translate.x.value = value[0];
        s.translate.y.value = value[1];
    }
}

struct Animated {
    const char* name;
    TransitionTrack TransitionState::*track;
};
constexpr Animated kAnimated[] = {{"opacity", &TransitionState::opacity},
                                  {"scale", &TransitionState::scale},
                                  {"rotate", &TransitionState::rotate},
                                  {"translate", &TransitionState::translate}};

void ShowTrack(const TransitionTrack& track, ComputedStyle& shown, const char* which) {
    if (!track.running) return;
    const float t = track.duration > 0.0f ? std::clamp(track.elapsed / track.duration, 0.0f, 1.0f) : 1.0f;
    const float value[2] = {track.from[0] + (track.to[0] - track.from[0]) * t,
                            track.from[1] + (track.to[1] - track.from[1]) * t};
    Write(shown, which, value);
}

// Starts, retargets or cancels the tracks for a new cascade result, then shows the current values.
void Retarget(Element& element, const ComputedStyle& target) {
    TransitionState& state = element.Transitions();
    if (!state.primed) {
        state.primed = true;
    } else {
        const ComputedStyle& before = element.Resolved();
        for (const Animated& a : kAnimated) {
            TransitionTrack& track = state.*a.track;
            float oldTarget[2];
            float newTarget[2];
            Read(state.target, a.name, oldTarget);
            Read(target, a.name, newTarget);
            const bool unitsMatch = std::string_view(a.name) != "translate" ||
                                    (before.translate.x.unit == target.translate.x.unit &&
                                     before.translate.y.unit == target.translate.y.unit);
            if (oldTarget[0] != newTarget[0] || oldTarget[1] != newTarget[1]) {
                const float duration = unitsMatch ? DurationFor(target, a.name) : 0.0f;
                if (duration > 0.0f) {
                    Read(before, a.name, track.from); // from what is on screen now, even mid-way
                    track.to[0] = newTarget[0];
                    track.to[1] = newTarget[1];
                    track.elapsed = 0.0f;
                    track.duration = duration;
                    track.running = true;
                } else {
                    track.running = false;
                }
            }
        }
    }
    // Assigned over the old values (not built afresh) so the strings and lists keep their storage.
    state.target = target;
    ComputedStyle& shown = element.ResolvedForUpdate();
    shown = target;
    for (const Animated& a : kAnimated)
        ShowTrack(state.*a.track, shown, a.name);
}

// Scratch space shared by the whole walk and kept between cascades, so a cascade over a layout
// that did not grow allocates nothing. `style` is free again once an element has taken its result.
struct Scratch {
    std::vector<const StyleSheet*> sheets;
    std::vector<Match> matches;
    std::vector<const Element*> chain;
    ComputedStyle style;
};

Scratch& SharedScratch() {
    thread_local Scratch scratch;
    return scratch;
}

void ResolveIn(Element& element, const ComputedStyle* parent, Scratch& scratch) {
    std::vector<const StyleSheet*>& sheets = scratch.sheets;
    std::vector<Match>& matches = scratch.matches;
    const std::size_t sheetsBefore = sheets.size();
    for (const auto& sheet : element.StyleSheets())
        sheets.push_back(sheet.get());

    ComputedStyle& style = scratch.style;
    style.ResetInheriting(parent);
    matches.clear();
    std::size_t order = 0;
    for (const StyleSheet* sheet : sheets) {
        for (const StyleRule& rule : sheet->Rules()) {
            int best = -1;
            for (const Selector& selector : rule.selectors)
                if (selector.specificity > best && selector.Matches(element)) best = selector.specificity;
            if (best >= 0) matches.push_back({best, order, &rule.properties});
            ++order;
        }
    }
    // The order is unique, so a plain sort is already stable (and needs no scratch buffer).
    std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return a.specificity != b.specificity ? a.specificity < b.specificity : a.order < b.order;
    });
    for (const Match& match : matches)
        style.Apply(*match.properties);
    // Read through the const view: the writable one counts as a change.
    style.Apply(std::as_const(element).Style());
    Retarget(element, style);
    element.MarkRestyled();

    for (const auto& child : element.Children())
        ResolveIn(*child, &element.Resolved(), scratch);
    sheets.resize(sheetsBefore);
}

// Walks down to the elements whose style inputs changed and resolves their subtrees; the sheets of
// the elements passed on the way still apply below them.
void RestyleIn(Element& element, const ComputedStyle* parent, Scratch& scratch) {
    if (element.NeedsRestyle()) {
        ResolveIn(element, parent, scratch);
        return;
    }
    if (!element.HasRestyleBelow()) return;
    std::vector<const StyleSheet*>& sheets = scratch.sheets;
    const std::size_t sheetsBefore = sheets.size();
    for (const auto& sheet : element.StyleSheets())
        sheets.push_back(sheet.get());
    for (const auto& child : element.Children())
        RestyleIn(*child, &element.Resolved(), scratch);
    sheets.resize(sheetsBefore);
    element.MarkRestyled();
}

// The sheets attached above the root still apply to it, outermost first.
void CollectAncestorSheets(const Element& root, std::vector<const StyleSheet*>& sheets,
                           std::vector<const Element*>& chain) {
    chain.clear();
    for (const Element* e = root.Parent(); e != nullptr; e = e->Parent())
        chain.push_back(e);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& sheet : (*it)->StyleSheets())
            sheets.push_back(sheet.get());
}

void AdvanceIn(Element& element, float seconds) {
    TransitionState& state = element.Transitions();
    ComputedStyle& shown = element.ResolvedForUpdate();
    for (const Animated& a : kAnimated) {
        TransitionTrack& track = state.*a.track;
        if (!track.running) continue;
        track.elapsed += seconds;
        if (track.elapsed >= track.duration) {
            Write(shown, a.name, track.to);
            track.running = false;
        } else {
            ShowTrack(track, shown, a.name);
        }
    }
    for (const auto& child : element.Children())
        AdvanceIn(*child, seconds);
}

} // namespace

void StyleCascade::Resolve(Element& root) {
    Scratch& scratch = SharedScratch();
    scratch.sheets.clear();
    CollectAncestorSheets(root, scratch.sheets, scratch.chain);
    const ComputedStyle* parent = root.Parent() != nullptr ? &root.Parent()->Resolved() : nullptr;
    ResolveIn(root, parent, scratch);
}

void StyleCascade::Restyle(Element& root) {
    if (!root.NeedsRestyle() && !root.HasRestyleBelow()) return;
    Scratch& scratch = SharedScratch();
    scratch.sheets.clear();
    CollectAncestorSheets(root, scratch.sheets, scratch.chain);
    const ComputedStyle* parent = root.Parent() != nullptr ? &root.Parent()->Resolved() : nullptr;
    RestyleIn(root, parent, scratch);
}

void StyleCascade::Advance(Element& root, float seconds) {
    if (seconds > 0.0f) AdvanceIn(root, seconds);
}

} // namespace engine::ui
