// Fuzzes the style-sheet parser with arbitrary bytes as a sheet, then cascades and lays out a
// small tree with it, so whatever the parser accepts also has to be usable.

#include "engine/core/Log.h"
#include "engine/ui/Element.h"
#include "engine/ui/FlexLayout.h"
#include "engine/ui/StyleCascade.h"
#include "engine/ui/StyleSheet.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::ClearSinks();
        return true;
    }();
    (void)quiet;
    using namespace engine::ui;
    auto sheet = StyleSheet::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.css");

    auto root = Element::Create("root");
    auto panel = Element::Create("panel");
    panel->AddClass("card");
    auto row = Element::Create("row");
    row->AddClass("big");
    row->SetHovered(true);
    auto leaf = Element::Create("leaf");
    leaf->SetEnabled(false);
    root->Add(panel);
    panel->Add(row);
    row->Add(leaf);
    row->Add(Element::Create("other"));
    root->AddStyleSheet(sheet);
    StyleCascade::Resolve(*root);
    FlexLayout::Solve(*root);
    StyleCascade::Advance(*root, 0.1f);
    StyleCascade::Resolve(*root);
    return 0;
}
