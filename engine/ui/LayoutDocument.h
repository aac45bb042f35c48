#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/Element.h"
#include "engine/ui/StyleSheet.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui {

// A page's element tree read from an XML layout file:
//
//   <Layout>
//     <StyleSheet src="UI/Styles/Menu.css"/>
//     <Element name="panel" class="panel wide" style="width: 80%">
//       <Label name="title" text="Cave"/>
//       <Instance template="UI/Layouts/Card.xml" name="card"/>
//     </Element>
//   </Layout>
//
// Tags are element types (see ElementTypes); name, class, style, enabled and picking apply to
// every type, other attributes go to the type. Sheets and templates are asset addresses.
class LayoutDocument : public Asset {
public:
    // The catalog kind of layout files.
    static constexpr std::string_view KindName = "layout";

    // Finds the sheets and templates a document names; the default asks the asset system.
    struct Resolver {
        std::function<std::shared_ptr<const StyleSheet>(const std::string& address)> sheet;
        std::function<std::shared_ptr<const LayoutDocument>(const std::string& address)> layout;
    };

    // One element of the tree as written.
    struct Node {
        std::string type;
        std::string name;
        std::vector<std::string> classes;
        StyleProperties style;
        std::vector<std::pair<std::string, std::string>> attributes;
        std::string templateAddress; // for <Instance>
        std::vector<Node> children;
        int line = 0;
    };

    // Parses a layout file; throws std::runtime_error "file:line: reason" when it is not usable XML
    // or not a layout. Unknown types and bad styles are warnings naming file and line.
    static std::shared_ptr<LayoutDocument> Parse(std::string_view xml, std::string fileName);

    // Uses another way to find sheets and templates (tests, tools).
    void SetResolver(Resolver resolver);
    // The file the document came from.
    const std::string& FileName() const { return _fileName; }
    // The sheet addresses the document names, in order.
    const std::vector<std::string>& StyleSheetAddresses() const { return _sheetAddresses; }
    // The top-level nodes.
    const std::vector<Node>& Nodes() const { return _nodes; }
    // The document's sheets (loaded on first use; missing ones are logged once and skipped).
    std::vector<std::shared_ptr<const StyleSheet>> StyleSheets() const;

    // Appends a fresh copy of the tree to parent, each top-level element carrying the document's
    // own sheets, so they apply whatever the parent's sheet list holds. Returns what was appended.
    std::vector<std::shared_ptr<Element>> CloneInto(Element& parent) const;
    // A new element holding a fresh copy of the tree, with the document's sheets attached to it.
    std::shared_ptr<Element> Instantiate(std::string name = {}) const;

private:
    // The documents being expanded, outermost first: a template met again would never end.
    using Chain = std::vector<const LayoutDocument*>;
    std::shared_ptr<Element> Build(const Node& node, Chain& chain) const;
    void FillInto(Element& parent, Chain& chain, bool sheetsOnEach) const;

    std::string _fileName;
    std::vector<std::string> _sheetAddresses;
    std::vector<Node> _nodes;
    Resolver _resolver;
    mutable bool _sheetsLoaded = false;
    mutable std::vector<std::shared_ptr<const StyleSheet>> _sheets;
};

} // namespace engine::ui
