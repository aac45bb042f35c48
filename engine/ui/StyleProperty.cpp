// The value side of style sheets: one "name: value" declaration into StyleProperties, with the
// parsers for lengths, colours, times, keywords and transforms it uses.

#include "engine/ui/StyleSheet.h"
#include "engine/ui/StyleText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace engine::ui {

namespace styletext {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Words(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    int depth = 0;
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        std::string_view word = Trim(text.substr(start, end - start));
        if (!word.empty()) out.push_back(word);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        const bool split =
            separator == ' ' ? std::isspace(static_cast<unsigned char>(c)) != 0 : c == separator;
        if (depth == 0 && split) {
            flush(i);
            start = i + 1;
        }
    }
    flush(text.size());
    return out;
}

} // namespace styletext

using styletext::Trim;
using styletext::Words;
using text::ToLower;

namespace {

// A whole finite number with an optional unit suffix left in `unit`.
bool Number(std::string_view text, float& value, std::string_view& unit) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (*begin == '+') ++begin;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || !std::isfinite(value)) return false;
    unit = std::string_view(result.ptr, static_cast<std::size_t>(end - result.ptr));
    return true;
}

bool PlainNumber(std::string_view text, float& value) {
    std::string_view unit;
    return Number(text, value, unit) && unit.empty();
}

bool ParseLength(std::string_view text, Length& out, bool allowAuto = true) {
    if (allowAuto && ToLower(text) == "auto") {
        out = Length::Auto();
        return true;
    }
    float value = 0.0f;
    std::string_view unit;
    if (!Number(text, value, unit)) return false;
    if (unit == "px" || unit.empty()) {
        out = Length::Px(value);
        return true;
    }
    if (unit == "%") {
        out = Length::Percent(value);
        return true;
    }
    return false;
}

// Pixels only: border widths and radii.
bool ParsePixels(std::string_view text, float& out) {
    float value = 0.0f;
    std::string_view unit;
    if (!Number(text, value, unit) || !(unit.empty() || unit == "px") || value < 0.0f) return false;
    out = value;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseColor(std::string_view text, Color& out) {
    const std::string lower = ToLower(text);
    struct Named {
        const char* name;
        Color color;
    };
    static const Named names[] = {
        {"white", Color::White},
        {"black", Color::Black},
        {"red", Color::Red},
        {"green", Color(0.0f, 0.5f, 0.0f)},
        {"lime", Color::Green},
        {"blue", Color::Blue},
        {"yellow", Color::Yellow},
        {"cyan", Color::Cyan},
        {"magenta", Color::Magenta},
        {"gray", Color::Gray},
        {"grey", Color::Gray},
        {"transparent", Color::Clear},
        {"orange", Color(1.0f, 0.647f, 0.0f)},
    };
    for (const Named& named : names)
        if (lower == named.name) {
            out = named.color;
            return true;
        }
    if (!lower.empty() && lower[0] == '#') {
        const std::string_view hex = std::string_view(lower).substr(1);
        for (char c : hex)
            if (HexDigit(c) < 0) return false;
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        if (hex.size() == 3 || hex.size() == 4) {
            for (std::size_t i = 0; i < hex.size(); ++i)
                channels[i] = static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f;
        } else if (hex.size() == 6 || hex.size() == 8) {
            for (std::size_t i = 0; i < hex.size() / 2; ++i)
                channels[i] =
                    static_cast<float>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1])) / 255.0f;
        } else {
            return false;
        }
        out = Color(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    const bool rgba = lower.rfind("rgba(", 0) == 0;
    const bool rgb = lower.rfind("rgb(", 0) == 0;
    if ((rgb || rgba) && lower.back() == ')') {
        const std::size_t open = lower.find('(');
        const auto parts = Words(std::string_view(lower).substr(open + 1, lower.size() - open - 2), ',');
        if (parts.size() != (rgba ? 4u : 3u)) return false;
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!PlainNumber(parts[i], channels[i])) return false;
            channels[i] =
                i < 3 ? std::clamp(channels[i], 0.0f, 255.0f) / 255.0f : std::clamp(channels[i], 0.0f, 1.0f);
        }
        out = Color(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    return false;
}

bool ParseSeconds(std::string_view text, float& out) {
    float value = 0.0f;
    std::string_view unit;
    if (!Number(text, value, unit) || value < 0.0f) return false;
    if (unit == "s")
        out = value;
    else if (unit == "ms")
        out = value / 1000.0f;
    else
        return false;
    return true;
}

template <typename Enum, std::size_t N>
bool ParseKeyword(std::string_view text, const std::pair<const char*, Enum> (&table)[N], Enum& out) {
    const std::string lower = ToLower(text);
    for (const auto& [word, value] : table)
        if (lower == word) {
            out = value;
            return true;
        }
    return false;
}

const std::pair<const char*, Align> kAlign[] = {{"auto", Align::Auto},      {"flex-start", Align::Start},
                                                {"start", Align::Start},    {"center", Align::Center},
                                                {"flex-end", Align::End},   {"end", Align::End},
                                                {"stretch", Align::Stretch}};
const std::pair<const char*, Justify> kJustify[] = {{"flex-start", Justify::Start},
                                                    {"start", Justify::Start},
                                                    {"center", Justify::Center},
                                                    {"flex-end", Justify::End},
                                                    {"end", Justify::End},
                                                    {"space-between", Justify::SpaceBetween},
                                                    {"space-around", Justify::SpaceAround}};
const std::pair<const char*, TextAlign> kTextAlign[] = {
    {"upper-left", TextAlign::UpperLeft},       {"upper-center", TextAlign::UpperCenter},
    {"upper-right", TextAlign::UpperRight},     {"middle-left", TextAlign::MiddleLeft},
    {"middle-center", TextAlign::MiddleCenter}, {"middle-right", TextAlign::MiddleRight},
    {"lower-left", TextAlign::LowerLeft},       {"lower-center", TextAlign::LowerCenter},
    {"lower-right", TextAlign::LowerRight},     {"left", TextAlign::UpperLeft},
    {"center", TextAlign::UpperCenter},         {"right", TextAlign::UpperRight}};

// Expands 1–4 values over top, right, bottom, left the way CSS does.
template <typename T, typename Parse>
bool FourSides(std::string_view value, Parse parse, std::optional<T>& top, std::optional<T>& right,
               std::optional<T>& bottom, std::optional<T>& left) {
    const auto words = Words(value, ' ');
    if (words.empty() || words.size() > 4) return false;
    T v[4];
    for (std::size_t i = 0; i < words.size(); ++i)
        if (!parse(words[i], v[i])) return false;
    static constexpr std::size_t pick[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
    const auto& p = pick[words.size() - 1];
    top = v[p[0]];
    right = v[p[1]];
    bottom = v[p[2]];
    left = v[p[3]];
    return true;
}

bool ParseLengthAny(std::string_view text, Length& out) {
    return ParseLength(text, out);
}

bool ParseTranslate(std::string_view value, Translate2& out) {
    const auto words = Words(value, ' ');
    if (words.empty() || words.size() > 2) return false;
    Translate2 t;
    if (!ParseLength(words[0], t.x, false)) return false;
    if (words.size() == 2 && !ParseLength(words[1], t.y, false)) return false;
    out = t;
    return true;
}

bool ParseScale(std::string_view value, Scale2& out) {
    const auto words = Words(value, ' ');
    if (words.empty() || words.size() > 2) return false;
    Scale2 s;
    if (!PlainNumber(words[0], s.x)) return false;
    s.y = s.x;
    if (words.size() == 2 && !PlainNumber(words[1], s.y)) return false;
    out = s;
    return true;
}

bool ParseRotate(std::string_view value, float& out) {
    float v = 0.0f;
    std::string_view unit;
    if (!Number(Trim(value), v, unit)) return false;
    if (unit == "deg" || unit.empty())
        out = v;
    else if (unit == "rad")
        out = v * 57.29577951308232f;
    else if (unit == "turn")
        out = v * 360.0f;
    else
        return false;
    return true;
}

bool ParseImage(std::string_view value, std::string& out) {
    const std::string lower = ToLower(value);
    if (lower == "none") {
        out.clear();
        return true;
    }
    std::string_view inner;
    for (const char* prefix : {"url(", "resource("}) {
        const std::size_t n = std::char_traits<char>::length(prefix);
        if (lower.rfind(prefix, 0) == 0 && value.back() == ')')
            inner = Trim(value.substr(n, value.size() - n - 1));
    }
    if (inner.empty()) return false;
    if (inner.size() >= 2 && (inner.front() == '"' || inner.front() == '\'') && inner.back() == inner.front())
        inner = inner.substr(1, inner.size() - 2);
    if (inner.empty()) return false;
    out = std::string(inner);
    return true;
}

bool ParseTransitionProperties(std::string_view value, std::vector<std::string>& out) {
    std::vector<std::string> names;
    for (std::string_view word : Words(value, ',')) {
        const std::string name = ToLower(word);
        if (name != "all" && name != "none" && name != "opacity" && name != "scale" && name != "rotate" &&
            name != "translate")
            return false;
        names.push_back(name);
    }
    if (names.empty()) return false;
    out = std::move(names);
    return true;
}

bool ParseDurations(std::string_view value, std::vector<float>& out) {
    std::vector<float> durations;
    for (std::string_view word : Words(value, ',')) {
        float seconds = 0.0f;
        if (!ParseSeconds(word, seconds)) return false;
        durations.push_back(seconds);
    }
    if (durations.empty()) return false;
    out = std::move(durations);
    return true;
}

} // namespace

bool ParseProperty(std::string_view rawName, std::string_view rawValue, StyleProperties& out,
                   std::string& error) {
    const std::string name = ToLower(Trim(rawName));
    const std::string_view value = Trim(rawValue);
    if (value.empty()) {
        error = "empty value for '" + name + "'";
        return false;
    }
    bool ok = false;
    bool known = true;
    StyleProperties p;
    if (name == "width" || name == "height" || name == "min-width" || name == "min-height" ||
        name == "max-width" || name == "max-height" || name == "left" || name == "top" || name == "right" ||
        name == "bottom" || name == "flex-basis" || name.rfind("margin-", 0) == 0 ||
        name.rfind("padding-", 0) == 0) {
        Length length;
        ok = ParseLength(value, length);
        std::optional<Length>* field = nullptr;
        if (name == "width")
            field = &p.width;
        else if (name == "height")
            field = &p.height;
        else if (name == "min-width")
            field = &p.minWidth;
        else if (name == "min-height")
            field = &p.minHeight;
        else if (name == "max-width")
            field = &p.maxWidth;
        else if (name == "max-height")
            field = &p.maxHeight;
        else if (name == "left")
            field = &p.left;
        else if (name == "top")
            field = &p.top;
        else if (name == "right")
            field = &p.right;
        else if (name == "bottom")
            field = &p.bottom;
        else if (name == "flex-basis")
            field = &p.flexBasis;
        else if (name == "margin-left")
            field = &p.marginLeft;
        else if (name == "margin-top")
            field = &p.marginTop;
        else if (name == "margin-right")
            field = &p.marginRight;
        else if (name == "margin-bottom")
            field = &p.marginBottom;
        else if (name == "padding-left")
            field = &p.paddingLeft;
        else if (name == "padding-top")
            field = &p.paddingTop;
        else if (name == "padding-right")
            field = &p.paddingRight;
        else if (name == "padding-bottom")
            field = &p.paddingBottom;
        if (field == nullptr)
            known = false;
        else if (ok)
            *field = length;
    } else if (name == "margin") {
        ok = FourSides<Length>(value, ParseLengthAny, p.marginTop, p.marginRight, p.marginBottom,
                               p.marginLeft);
    } else if (name == "padding") {
        ok = FourSides<Length>(value, ParseLengthAny, p.paddingTop, p.paddingRight, p.paddingBottom,
                               p.paddingLeft);
    } else if (name == "border-width") {
        ok = FourSides<float>(value, ParsePixels, p.borderTopWidth, p.borderRightWidth, p.borderBottomWidth,
                              p.borderLeftWidth);
    } else if (name == "border-color") {
        ok = FourSides<Color>(value, ParseColor, p.borderTopColor, p.borderRightColor, p.borderBottomColor,
                              p.borderLeftColor);
    } else if (name == "border-radius") {
        ok = FourSides<float>(value, ParsePixels, p.borderTopLeftRadius, p.borderTopRightRadius,
                              p.borderBottomRightRadius, p.borderBottomLeftRadius);
    } else if (name == "border") {
        // "<width> <colour>" in either order.
        const auto words = Words(value, ' ');
        float width = 0.0f;
        Color color;
        bool haveWidth = false;
        bool haveColor = false;
        ok = !words.empty() && words.size() <= 2;
        for (std::string_view word : words) {
            if (!haveWidth && ParsePixels(word, width))
                haveWidth = true;
            else if (!haveColor && ParseColor(word, color))
                haveColor = true;
            else
                ok = false;
        }
        if (ok) {
            if (haveWidth) p.SetBorderWidth(width);
            if (haveColor) p.SetBorderColor(color);
        }
    } else if (name == "border-left-width" || name == "border-top-width" || name == "border-right-width" ||
               name == "border-bottom-width" || name == "border-top-left-radius" ||
               name == "border-top-right-radius" || name == "border-bottom-right-radius" ||
               name == "border-bottom-left-radius") {
        float v = 0.0f;
        ok = ParsePixels(value, v);
        if (ok) {
            if (name == "border-left-width")
                p.borderLeftWidth = v;
            else if (name == "border-top-width")
                p.borderTopWidth = v;
            else if (name == "border-right-width")
                p.borderRightWidth = v;
            else if (name == "border-bottom-width")
                p.borderBottomWidth = v;
            else if (name == "border-top-left-radius")
                p.borderTopLeftRadius = v;
            else if (name == "border-top-right-radius")
                p.borderTopRightRadius = v;
            else if (name == "border-bottom-right-radius")
                p.borderBottomRightRadius = v;
            else
                p.borderBottomLeftRadius = v;
        }
    } else if (name == "border-left-color" || name == "border-top-color" || name == "border-right-color" ||
               name == "border-bottom-color" || name == "background-color" || name == "color") {
        Color c;
        ok = ParseColor(value, c);
        if (ok) {
            if (name == "border-left-color")
                p.borderLeftColor = c;
            else if (name == "border-top-color")
                p.borderTopColor = c;
            else if (name == "border-right-color")
                p.borderRightColor = c;
            else if (name == "border-bottom-color")
                p.borderBottomColor = c;
            else if (name == "background-color")
                p.backgroundColor = c;
            else
                p.color = c;
        }
    } else if (name == "position") {
        PositionMode m{};
        ok = ParseKeyword(value, {{"relative", PositionMode::Relative}, {"absolute", PositionMode::Absolute}},
                          m);
        if (ok) p.position = m;
    } else if (name == "flex-direction") {
        FlexDirection d{};
        ok = ParseKeyword(value, {{"row", FlexDirection::Row}, {"column", FlexDirection::Column}}, d);
        if (ok) p.flexDirection = d;
    } else if (name == "flex-wrap") {
        FlexWrap w{};
        ok = ParseKeyword(value, {{"nowrap", FlexWrap::NoWrap}, {"wrap", FlexWrap::Wrap}}, w);
        if (ok) p.flexWrap = w;
    } else if (name == "flex-grow" || name == "flex-shrink" || name == "opacity" || name == "font-size") {
        float v = 0.0f;
        std::string_view unit;
        ok = Number(value, v, unit) && (unit.empty() || (name == "font-size" && unit == "px")) && v >= 0.0f;
        if (ok) {
            if (name == "flex-grow")
                p.flexGrow = v;
            else if (name == "flex-shrink")
                p.flexShrink = v;
            else if (name == "opacity")
                p.opacity = std::min(v, 1.0f);
            else
                p.fontSize = v;
        }
    } else if (name == "flex") {
        // "<grow> [<shrink>] [<basis>]".
        const auto words = Words(value, ' ');
        float grow = 0.0f;
        float shrink = 1.0f;
        Length basis = Length::Auto();
        ok = !words.empty() && words.size() <= 3 && PlainNumber(words[0], grow) && grow >= 0.0f;
        if (ok && words.size() >= 2) ok = PlainNumber(words[1], shrink) && shrink >= 0.0f;
        if (ok && words.size() == 3) ok = ParseLength(words[2], basis);
        if (ok) {
            p.flexGrow = grow;
            p.flexShrink = shrink;
            p.flexBasis = basis;
        }
    } else if (name == "justify-content") {
        Justify j{};
        ok = ParseKeyword(value, kJustify, j);
        if (ok) p.justifyContent = j;
    } else if (name == "align-items" || name == "align-self") {
        Align a{};
        ok = ParseKeyword(value, kAlign, a) && (name == "align-self" || a != Align::Auto);
        if (ok) (name == "align-items" ? p.alignItems : p.alignSelf) = a;
    } else if (name == "background-image") {
        std::string address;
        ok = ParseImage(value, address);
        if (ok) p.backgroundImage = address;
    } else if (name == "font-weight") {
        bool bold = false;
        ok = ParseKeyword(value, {{"normal", false}, {"bold", true}}, bold);
        if (ok) p.bold = bold;
    } else if (name == "text-align") {
        TextAlign a{};
        ok = ParseKeyword(value, kTextAlign, a);
        if (ok) p.textAlign = a;
    } else if (name == "white-space") {
        WhiteSpace w{};
        ok = ParseKeyword(value, {{"normal", WhiteSpace::Normal}, {"nowrap", WhiteSpace::NoWrap}}, w);
        if (ok) p.whiteSpace = w;
    } else if (name == "display") {
        DisplayMode d{};
        ok = ParseKeyword(value, {{"flex", DisplayMode::Flex}, {"none", DisplayMode::None}}, d);
        if (ok) p.display = d;
    } else if (name == "visibility") {
        bool visible = true;
        ok = ParseKeyword(value, {{"visible", true}, {"hidden", false}}, visible);
        if (ok) p.visible = visible;
    } else if (name == "overflow") {
        Overflow o{};
        ok = ParseKeyword(value, {{"visible", Overflow::Visible}, {"hidden", Overflow::Hidden}}, o);
        if (ok) p.overflow = o;
    } else if (name == "scale") {
        Scale2 s;
        ok = ParseScale(value, s);
        if (ok) p.scale = s;
    } else if (name == "rotate") {
        float r = 0.0f;
        ok = ParseRotate(value, r);
        if (ok) p.rotate = r;
    } else if (name == "translate") {
        Translate2 t;
        ok = ParseTranslate(value, t);
        if (ok) p.translate = t;
    } else if (name == "transition-duration") {
        std::vector<float> d;
        ok = ParseDurations(value, d);
        if (ok) p.transitionDuration = d;
    } else if (name == "transition-property") {
        std::vector<std::string> names;
        ok = ParseTransitionProperties(value, names);
        if (ok) p.transitionProperty = names;
    } else if (name == "transition") {
        // "<property> <duration>, ...".
        std::vector<std::string> names;
        std::vector<float> durations;
        ok = true;
        for (std::string_view item : Words(value, ',')) {
            const auto words = Words(item, ' ');
            std::vector<std::string> one;
            float seconds = 0.0f;
            if (words.size() != 2 || !ParseTransitionProperties(words[0], one) ||
                !ParseSeconds(words[1], seconds)) {
                ok = false;
                break;
            }
            names.push_back(one.front());
            durations.push_back(seconds);
        }
        ok = ok && !names.empty();
        if (ok) {
            p.transitionProperty = names;
            p.transitionDuration = durations;
        }
    } else {
        known = false;
    }
    if (!known) {
        error = "unknown property '" + name + "'";
        return false;
    }
    if (!ok) {
        error = "bad value '" + std::string(value) + "' for '" + name + "'";
        return false;
    }
    out.Merge(p);
    return true;
}

} // namespace engine::ui
