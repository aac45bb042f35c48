/*
 * Turns layout XML into a stored node tree, then expands that tree into fresh elements each time a
 * copy is wanted. Parse checks the text and keeps plain nodes plus style sheet addresses, so
 * loading sheets and templates waits until a copy is built or StyleSheets is called. CloneInto and
 * Instantiate both go through FillInto, which calls Build for each top-level node; Build recurses
 * into children and calls FillInto on another document for an Instance. The chain passed along
 * that loop holds the documents being expanded and is what stops endless templates. Problems in
 * the file are logged with file and line and skipped, while unusable XML or a wrong root throws.
 */
#include "engine/ui/LayoutDocument.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentAssets.h"
#include "engine/core/Log.h"
#include "engine/ui/ElementTypes.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine::ui {

namespace {

// Templates nest; past this depth something is wrong even without a cycle.
constexpr std::size_t MaxTemplateDepth = 16;
// Elements nest within one file; no page needs more, and the reader and every pass over the tree
// recurse, so a deeper document (a damaged or hostile one) is cut here rather than overflow the stack.
constexpr int MaxNesting = 64;

// The lambda runs when this file's namespace-scope variables are initialized, so registration
// needs no explicit call. The bool exists only to trigger it, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    AssetKinds::Register(
        std::string(StyleSheet::KindName), [](const AssetSource& source) -> std::shared_ptr<Asset> {
            return StyleSheet::Parse(
                std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()),
                source.address);
        });
    AssetKinds::Register(
        std::string(LayoutDocument::KindName), [](const AssetSource& source) -> std::shared_ptr<Asset> {
            return LayoutDocument::Parse(
                std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()),
                source.address);
        });
    // Menus name their page layout in an editor-set field ({"$asset": "UI/Layouts/Pause.xml"}).
    RegisterAssetClass<LayoutDocument>();
    return true;
}();

// Turns byte offsets into line numbers for messages. The newline offsets are stored in ascending
// order, which the binary search in At relies on.
class Lines {
public:
    explicit Lines(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') _breaks.push_back(static_cast<std::ptrdiff_t>(i));
    }
    int At(std::ptrdiff_t offset) const {
        return 1 +
               static_cast<int>(std::lower_bound(_breaks.begin(), _breaks.end(), offset) - _breaks.begin());
    }

private:
    std::vector<std::ptrdiff_t> _breaks;
};

// Splits on runs of blanks, so " panel  wide " gives "panel" and "wide". Order and duplicates are
// kept, and blank text gives an empty list.
std::vector<std::string> SplitClasses(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !(text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        // Trailing blanks leave an empty last piece, which must not become a class name.
        if (i > start) out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

void Warn(const std::string& file, int line, const std::string& what) {
    Log::Warning(file + ":" + std::to_string(line) + ": " + what);
}

// What reading one file shares across its nodes.
struct Reader {
    // Both references point at objects owned by Parse's caller frame or document, so a Reader must
    // not outlive the Parse call that made it.
    const std::string& file;
    const Lines& lines;
    // Shared by the whole recursion so that a file nested too deep logs one warning, not one per
    // dropped element.
    bool toldTooDeep = false;
};

// Copies one XML element and its subtree into plain nodes that no longer need the pugixml
// document. The level is 1 for elements directly under the root and grows by one per recursion.
LayoutDocument::Node ReadNode(const pugi::xml_node& xml, Reader& reader, int level) {
    const std::string& file = reader.file;
    const Lines& lines = reader.lines;
    LayoutDocument::Node node;
    node.type = xml.name();
    node.line = lines.At(xml.offset_debug());
    const bool instance = node.type == "Instance";
    if (!instance && !ElementTypes::IsKnown(node.type)) {
        Warn(file, node.line, "unknown element type '" + node.type + "', made as a plain Element");
        // Replacing the type here means Build later makes the element, and checks its attributes,
        // as a plain Element; its children are still read.
        node.type = "Element";
    }
    // Attributes without a case of their own are kept in file order and judged only in Build. That
    // includes "template" on anything but an Instance.
    for (const pugi::xml_attribute& attribute : xml.attributes()) {
        const std::string name = attribute.name();
        const std::string value = attribute.value();
        if (name == "name")
            node.name = value;
        else if (name == "class")
            node.classes = SplitClasses(value);
        else if (name == "style")
            ParseDeclarations(value, node.style, file, node.line);
        else if (instance && name == "template")
            node.templateAddress = value;
        else
            node.attributes.emplace_back(name, value);
    }
    if (instance && node.templateAddress.empty())
        Warn(file, node.line, "<Instance> without a template is empty");
    for (const pugi::xml_node& child : xml.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "StyleSheet") {
            Warn(file, lines.At(child.offset_debug()),
                 "<StyleSheet> belongs directly under <Layout>; ignored");
            continue;
        }
        // A node at level 64 is kept but its child elements are not, so the recursion never goes
        // past 64 levels.
        if (level >= MaxNesting) {
            if (!reader.toldTooDeep)
                Warn(file, lines.At(child.offset_debug()),
                     "elements nest more than " + std::to_string(MaxNesting) +
                         " levels deep; the deeper ones are left out");
            reader.toldTooDeep = true;
            continue;
        }
        node.children.push_back(ReadNode(child, reader, level + 1));
    }
    return node;
}

// Accepts just these four spellings, case included, and leaves out untouched when it returns
// false.
bool ParseBool(std::string_view value, bool& out) {
    if (value == "true" || value == "1") {
        out = true;
        return true;
    }
    if (value == "false" || value == "0") {
        out = false;
        return true;
    }
    return false;
}

} // namespace

std::shared_ptr<LayoutDocument> LayoutDocument::Parse(std::string_view xml, std::string fileName) {
    pugi::xml_document document;
    // Naming the encoding turns off detection and conversion, so the offsets pugixml reports match
    // the bytes of xml that Lines indexes.
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    const Lines lines(xml);
    if (!result)
        throw std::runtime_error(fileName + ":" + std::to_string(lines.At(result.offset)) + ": " +
                                 result.description());
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "Layout")
        throw std::runtime_error(fileName + ":" + std::to_string(lines.At(root.offset_debug())) +
                                 ": the root element must be <Layout>");

    auto doc = std::make_shared<LayoutDocument>();
    // Moved only after the throws above have used the name. From here on the parameter is spent,
    // so the reader refers to the document's copy.
    doc->_fileName = std::move(fileName);
    Reader reader{doc->_fileName, lines};
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "StyleSheet") {
            const std::string src = child.attribute("src").value();
            if (src.empty())
                Warn(doc->_fileName, lines.At(child.offset_debug()), "<StyleSheet> without src is ignored");
            else
                doc->_sheetAddresses.push_back(src);
            continue;
        }
        doc->_nodes.push_back(ReadNode(child, reader, 1));
    }
    return doc;
}

// Dropping the cached sheets makes the next StyleSheets call look the addresses up again through
// the new resolver.
void LayoutDocument::SetResolver(Resolver resolver) {
    _resolver = std::move(resolver);
    _sheetsLoaded = false;
    _sheets.clear();
}

std::vector<std::shared_ptr<const StyleSheet>> LayoutDocument::StyleSheets() const {
    if (!_sheetsLoaded) {
        // Set even though some sheets may fail, so a missing one is not looked up or logged again
        // until SetResolver clears the flag.
        _sheetsLoaded = true;
        for (const std::string& address : _sheetAddresses) {
            std::shared_ptr<const StyleSheet> sheet;
            if (_resolver.sheet) {
                sheet = _resolver.sheet(address);
            } else {
                auto handle = Assets::LoadNow<StyleSheet>(address);
                sheet = handle.Result();
            }
            if (sheet)
                _sheets.push_back(std::move(sheet));
            else
                Log::Error(_fileName + ": style sheet '" + address + "' could not be loaded");
        }
    }
    return _sheets;
}

// Makes the element for one node, then applies classes, inline style, attributes and children in
// that order. The chain must already end with this document, which FillInto ensures.
std::shared_ptr<Element> LayoutDocument::Build(const Node& node, Chain& chain) const {
    std::shared_ptr<Element> element;
    if (node.type == "Instance") {
        element = Element::Create(node.name);
        std::shared_ptr<const LayoutDocument> inner;
        if (!node.templateAddress.empty()) {
            if (_resolver.layout) {
                inner = _resolver.layout(node.templateAddress);
            } else {
                auto handle = Assets::LoadNow<LayoutDocument>(node.templateAddress);
                inner = handle.Result();
            }
            if (!inner)
                Warn(_fileName, node.line, "template '" + node.templateAddress + "' could not be loaded");
        }
        // A template that contains itself, directly or through others, would expand without end
        // (and with two such instances, exponentially); it is left empty instead.
        const bool cycle =
            inner && std::any_of(chain.begin(), chain.end(), [&](const LayoutDocument* d) {
                // The name is compared as well as the pointer because the same file may arrive as
                // two separate objects. Documents with an empty name match by pointer only.
                return d == inner.get() || (!d->_fileName.empty() && d->_fileName == inner->_fileName);
            });
        if (cycle) {
            Warn(_fileName, node.line, "template '" + node.templateAddress + "' contains itself; left empty");
        } else if (inner && chain.size() >= MaxTemplateDepth) {
            // The outermost document counts too: with 16 documents in the chain, at most 15
            // templates are nested below it.
            Warn(_fileName, node.line,
                 "templates nest too deep; '" + node.templateAddress + "' is left empty");
        } else if (inner) {
            // The template's sheets go on the instance element that holds its content, so FillInto
            // is told not to attach them again. The inner document finds its own sheets and
            // templates with its own resolver.
            for (const auto& sheet : inner->StyleSheets())
                element->AddStyleSheet(sheet);
            inner->FillInto(*element, chain, false);
        }
    } else {
        element = ElementTypes::Make(node.type, node.name);
        if (!element) element = Element::Create(node.name);
    }
    for (const std::string& c : node.classes)
        element->AddClass(c);
    if (!node.style.Empty()) element->Style().Merge(node.style);
    for (const auto& [attribute, value] : node.attributes) {
        bool flag = true;
        std::string error;
        if (attribute == "enabled" || attribute == "picking") {
            if (!ParseBool(value, flag)) {
                Warn(_fileName, node.line, "'" + attribute + "' must be true or false");
                // A bad value leaves the element's setting as it was created.
                continue;
            }
            if (attribute == "enabled")
                element->SetEnabled(flag);
            else
                element->SetPicking(flag);
        } else if (!ElementTypes::SetAttribute(node.type, *element, attribute, value, error)) {
            Warn(_fileName, node.line, error);
        }
    }
    // Runs last, so children written inside an Instance are added after the template's content has
    // been filled in.
    for (const Node& child : node.children)
        if (auto built = Build(child, chain)) element->ChildContainer().Add(std::move(built));
    return element;
}

void LayoutDocument::FillInto(Element& parent, Chain& chain, bool sheetsOnEach) const {
    const auto sheets = sheetsOnEach ? StyleSheets() : std::vector<std::shared_ptr<const StyleSheet>>();
    // Pushed for the duration of the loop and popped after it, so the chain lists open documents,
    // not all those seen. Two Card instances side by side are therefore fine, while a Card inside
    // a Card is caught.
    chain.push_back(this);
    for (const Node& node : _nodes) {
        auto element = Build(node, chain);
        for (const auto& sheet : sheets)
            element->AddStyleSheet(sheet);
        parent.Add(std::move(element));
    }
    chain.pop_back();
}

std::vector<std::shared_ptr<Element>> LayoutDocument::CloneInto(Element& parent) const {
    const std::size_t before = parent.Children().size();
    Chain chain;
    FillInto(parent, chain, true);
    // Elements are appended at the end, so the new ones start at the old count: with 2 children
    // before and 3 top-level nodes, the result is children 2 to 4.
    return {parent.Children().begin() + static_cast<std::ptrdiff_t>(before), parent.Children().end()};
}

std::shared_ptr<Element> LayoutDocument::Instantiate(std::string name) const {
    auto container = Element::Create(std::move(name));
    // One attachment on the container serves the whole copy, hence the false passed to FillInto.
    for (const auto& sheet : StyleSheets())
        container->AddStyleSheet(sheet);
    Chain chain;
    FillInto(*container, chain, false);
    return container;
}

} // namespace engine::ui
