// Fuzzes the layout-document parser with arbitrary bytes as a page, then clones it (every
// template address resolves to the page itself, so nesting and recursion are exercised),
// cascades and lays out the result. Inputs go up to 256 KiB unless -max_len says otherwise:
// libFuzzer's default cap (4 KiB) never reaches the thousands of nested tags that once overflowed
// the stack.

#include "engine/core/Log.h"
#include "engine/ui/Element.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/LayoutDocument.h"
#include "engine/ui/StyleCascade.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return 0;
    // libFuzzer reads its flags after this call, so an added flag counts as given.
    static std::vector<char*> args;
    static char maxLength[] = "-max_len=262144";
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, maxLength);
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::ClearSinks();
        return true;
    }();
    (void)quiet;
    using namespace engine::ui;
    std::shared_ptr<LayoutDocument> doc;
    try {
        doc = LayoutDocument::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    } catch (const std::exception&) {
        return 0;
    }
    std::weak_ptr<LayoutDocument> self = doc;
    LayoutDocument::Resolver resolver;
    resolver.sheet = [](const std::string& address) -> std::shared_ptr<const StyleSheet> {
        return StyleSheet::Parse(address, "fuzz-src.css");
    };
    resolver.layout = [self](const std::string&) -> std::shared_ptr<const LayoutDocument> {
        return self.lock();
    };
    doc->SetResolver(resolver);

    auto root = Element::Create("root");
    doc->CloneInto(*root);
    root->Add(doc->Instantiate("instance"));
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);
    return 0;
}
