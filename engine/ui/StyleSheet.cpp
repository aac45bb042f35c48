#include "engine/ui/StyleSheet.h"
#include "engine/ui/StyleText.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Element.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace engine::ui {

using styletext::Trim;
using styletext::Words;

namespace {

void Warn(std::string_view file, int line, const std::string& what) {
    Log::Warning(std::string(file) + ":" + std::to_string(line) + ": " + what);
}

int LineAt(std::string_view text, std::size_t offset, int firstLine) {
    return firstLine + static_cast<int>(std::count(
                           text.begin(),
                           text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size())), '\n'));
}

// Blanks comments out, keeping line breaks so line numbers stay right. A comment left open runs
// to the end of the file, as browsers read it, and is reported where it starts.
std::string StripComments(std::string_view text, std::string_view fileName, int& warnings) {
    std::string out(text);
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] == '/' && out[i + 1] == '*') {
            std::size_t end = out.find("*/", i + 2);
            if (end == std::string::npos) {
                Warn(fileName, LineAt(out, i, 1),
                     "comment without a closing '*/' hides the rest of the file");
                ++warnings;
                end = out.size();
            } else {
                end += 2;
            }
            for (std::size_t j = i; j < end; ++j)
                if (out[j] != '\n') out[j] = ' ';
            i = end - 1;
        }
    }
    return out;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Parses one compound like "Button.big#ok:hover"; false with a reason when it is not in our subset.
bool ParseStep(std::string_view text, SelectorStep& step, int& specificity, std::string& error) {
    std::size_t i = 0;
    auto readName = [&]() {
        const std::size_t start = i;
        while (i < text.size() && IsNameChar(text[i]))
            ++i;
        return std::string(text.substr(start, i - start));
    };
    if (i < text.size() && text[i] == '*') {
        ++i;
    } else if (i < text.size() && IsNameChar(text[i])) {
        step.type = readName();
        specificity += 1;
    }
    while (i < text.size()) {
        const char c = text[i++];
        const std::string word = readName();
        if (word.empty()) {
            error = "bad selector '" + std::string(text) + "'";
            return false;
        }
        if (c == '.') {
            step.classes.push_back(word);
            step.classIds.push_back(ClassNames::Intern(word));
            specificity += 100;
        } else if (c == '#') {
            step.name = word;
            specificity += 10000;
        } else if (c == ':') {
            if (word == "hover")
                step.hover = true;
            else if (word == "active")
                step.active = true;
            else if (word == "disabled")
                step.disabled = true;
            else if (word == "enabled")
                step.enabled = true;
            else {
                error = "unsupported state ':" + word + "'";
                return false;
            }
            specificity += 100;
        } else {
            error = "bad selector '" + std::string(text) + "'";
            return false;
        }
    }
    return true;
}

bool ParseSelector(std::string_view text, Selector& selector, std::string& error) {
    for (std::string_view part : Words(text, ' ')) {
        if (part == ">" || part.find_first_of(">+~[") != std::string_view::npos) {
            error = "unsupported combinator in '" + std::string(Trim(text)) + "'";
            return false;
        }
        SelectorStep step;
        if (!ParseStep(part, step, selector.specificity, error)) return false;
        selector.steps.push_back(std::move(step));
    }
    if (selector.steps.empty()) {
        error = "empty selector";
        return false;
    }
    return true;
}

} // namespace

int ParseDeclarations(std::string_view text, StyleProperties& out, std::string_view fileName, int line) {
    int warnings = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view declaration = text.substr(start, end - start);
        const std::size_t lead = declaration.find_first_not_of(" \t\r\n");
        const int here = LineAt(text, start + (lead == std::string_view::npos ? 0 : lead), line);
        if (!Trim(declaration).empty()) {
            const std::size_t colon = declaration.find(':');
            std::string error;
            if (colon == std::string_view::npos) {
                error = "expected 'name: value' in '" + std::string(Trim(declaration)) + "'";
            } else if (ParseProperty(declaration.substr(0, colon), declaration.substr(colon + 1), out,
                                     error)) {
                error.clear();
            }
            if (!error.empty()) {
                Warn(fileName, here, error);
                ++warnings;
            }
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return warnings;
}

std::shared_ptr<StyleSheet> StyleSheet::Parse(std::string_view source, std::string fileName) {
    auto sheet = std::make_shared<StyleSheet>();
    sheet->_fileName = std::move(fileName);
    const std::string text = StripComments(source, sheet->_fileName, sheet->_warnings);
    std::size_t position = 0;
    while (true) {
        const std::size_t open = text.find('{', position);
        if (open == std::string::npos) {
            if (!Trim(std::string_view(text).substr(position)).empty()) {
                Warn(sheet->_fileName, LineAt(text, position, 1), "text after the last rule is ignored");
                ++sheet->_warnings;
            }
            break;
        }
        const std::size_t close = text.find('}', open + 1);
        const std::string_view selectorText = std::string_view(text).substr(position, open - position);
        const std::size_t lead = selectorText.find_first_not_of(" \t\r\n");
        const std::size_t selectorStart = position + (lead == std::string_view::npos ? 0 : lead);
        const int ruleLine = LineAt(text, selectorStart, 1);
        if (close == std::string::npos) {
            Warn(sheet->_fileName, ruleLine, "rule without a closing '}' is ignored");
            ++sheet->_warnings;
            break;
        }
        StyleRule rule;
        rule.line = ruleLine;
        bool good = true;
        for (std::string_view one : Words(selectorText, ',')) {
            Selector selector;
            std::string error;
            if (!ParseSelector(one, selector, error)) {
                Warn(sheet->_fileName, ruleLine, error + "; the rule is ignored");
                ++sheet->_warnings;
                good = false;
                break;
            }
            rule.selectors.push_back(std::move(selector));
        }
        if (good && rule.selectors.empty()) {
            Warn(sheet->_fileName, ruleLine, "rule without a selector is ignored");
            ++sheet->_warnings;
            good = false;
        }
        const std::string_view body = std::string_view(text).substr(open + 1, close - open - 1);
        if (good) {
            sheet->_warnings +=
                ParseDeclarations(body, rule.properties, sheet->_fileName, LineAt(text, open, 1));
            sheet->_rules.push_back(std::move(rule));
        }
        position = close + 1;
    }
    return sheet;
}

bool SelectorStep::Matches(const Element& element) const {
    if (!type.empty() && type != element.TypeName()) return false;
    if (!name.empty() && name != element.Name()) return false;
    for (const ClassNames::Id c : classIds)
        if (!element.HasClassId(c)) return false;
    if (hover && !element.IsHovered()) return false;
    if (active && !element.IsPressed()) return false;
    if (disabled && element.IsEnabledInHierarchy()) return false;
    if (enabled && !element.IsEnabledInHierarchy()) return false;
    return true;
}

bool Selector::Matches(const Element& element) const {
    if (steps.empty() || !steps.back().Matches(element)) return false;
    // Descendant steps only, so taking the nearest matching ancestor for each step is enough.
    const Element* current = element.Parent();
    for (std::size_t i = steps.size() - 1; i-- > 0;) {
        while (current != nullptr && !steps[i].Matches(*current))
            current = current->Parent();
        if (current == nullptr) return false;
        current = current->Parent();
    }
    return true;
}

} // namespace engine::ui
