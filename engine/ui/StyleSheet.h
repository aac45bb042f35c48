#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/ClassNames.h"
#include "engine/ui/Style.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Element;

// One step of a selector: a type, a name, classes and state conditions that must all hold.
struct SelectorStep {
    std::string type; // empty or "*": any type
    std::string name; // "#name"; empty: any
    std::vector<std::string> classes;
    std::vector<ClassNames::Id> classIds; // the same classes, interned: what matching compares
    bool hover = false;
    bool active = false;
    bool disabled = false;
    bool enabled = false;

    // True when the element alone satisfies this step.
    bool Matches(const Element& element) const;
};

// Steps joined by the descendant combinator; the last one is the element styled.
struct Selector {
    std::vector<SelectorStep> steps;
    int specificity = 0; // names weigh most, then classes and states, then types

    // True when the element and its ancestors satisfy the steps.
    bool Matches(const Element& element) const;
};

// Selectors sharing one block of declarations.
struct StyleRule {
    std::vector<Selector> selectors;
    StyleProperties properties;
    int line = 0;
};

// A parsed style sheet: our CSS subset of type, .class, #name, descendant and :hover/:active/:disabled
// selectors with the properties of ENGINE_UI_STYLE_PROPERTIES and the usual shorthands.
class StyleSheet : public Asset {
public:
    // The catalog kind of sheet files.
    static constexpr std::string_view KindName = "stylesheet";

    // Parses sheet text; every problem is one warning "file:line: ..." and the rest still applies.
    static std::shared_ptr<StyleSheet> Parse(std::string_view text, std::string fileName);

    // The rules in source order.
    const std::vector<StyleRule>& Rules() const { return _rules; }
    // The file the sheet came from, for messages.
    const std::string& FileName() const { return _fileName; }
    // How many warnings parsing gave.
    int WarningCount() const { return _warnings; }

private:
    std::vector<StyleRule> _rules;
    std::string _fileName;
    int _warnings = 0;
};

// Parses "name: value; name: value" (a rule body or an inline style attribute) into `out`; each bad
// declaration logs one warning naming file and line and is skipped. Returns the number of warnings.
int ParseDeclarations(std::string_view text, StyleProperties& out, std::string_view fileName, int line);

// Sets one property (shorthands included) from its text value; false with a reason when the name
// is unknown or the value does not parse.
bool ParseProperty(std::string_view name, std::string_view value, StyleProperties& out, std::string& error);

} // namespace engine::ui
