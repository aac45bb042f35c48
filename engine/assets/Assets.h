#pragma once
// Loading assets by address and by label, below the asset root content/assets/.
//   auto handle = engine::Assets::Load<engine::TextAsset>("Text/Localization/en.csv");
//   std::shared_ptr<engine::TextAsset> text = co_await handle;   // inside an engine::Task
// Every load completes at the frame loop's next drain of the main-thread queue (later in the same
// frame when started from a frame step, else in the next frame), never inside the call; only
// LoadNow, for loaders that must have the asset at once, completes inside it.
// Main thread only.
// Loads by address share one cached asset per address with a use count; Release() gives a
// use back and the asset leaves the cache when none is left. Addresses that reach outside the
// root are refused with an error line and a failed handle.

#include "engine/assets/Asset.h"
#include "engine/assets/LoadHandle.h"
#include "engine/assets/ResourceLocator.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
public:
    // Uses this content folder (the one --content names); forgets the catalog and every cached asset.
    static void SetContentRoot(std::filesystem::path contentFolder);
    // The content folder in use (by default the source tree's content/).
    static const std::filesystem::path& ContentRoot();
    // The folder addresses lie below: ContentRoot()/assets.
    static std::filesystem::path AssetRoot();

    // Reads the catalog (once per content folder) and yields its locator; fails when the
    // catalog is missing or unreadable. Loads do not need it first.
    static CatalogHandle Initialize();
    // Loads the asset at an address (or a location's internal id) as a T; T = Asset takes any kind.
    template <class T = Asset> static AssetHandle<T> Load(std::string_view key) {
        auto op = NewOperation<detail::AssetOperation, T>();
        StartLoad(op, std::string(key));
        return AssetHandle<T>(std::move(op));
    }
    // Loads the asset at an address (or internal id) inside the call, through the same cache and
    // use count as Load, for readers that cannot wait for the frame loop (a scene's asset fields,
    // templates). The handle is done on return; a failure is not logged: Error() holds the reason
    // for the caller's own line.
    template <class T = Asset> static AssetHandle<T> LoadNow(std::string_view key) {
        auto op = NewOperation<detail::AssetOperation, T>();
        RunLoadNow(*op, std::string(key));
        return AssetHandle<T>(std::move(op));
    }
    // Loads every asset of T's kind whose labels include all of these, in address order; fails
    // (without a log line) when none does.
    template <class T = Asset> static AssetListHandle<T> LoadAll(std::vector<std::string> labels) {
        auto op = NewOperation<detail::AssetListOperation, T>();
        StartLoadAll(op, std::move(labels));
        return AssetListHandle<T>(std::move(op));
    }
    // How many loads hold the cached asset at this address (0 when it is not cached).
    static int UseCount(std::string_view address);

private:
    template <class Operation, class T> static std::shared_ptr<Operation> NewOperation() {
        auto op = std::make_shared<Operation>();
        op->kind = AssetKindOf<T>();
        op->accepts = &detail::IsAssetOf<T>;
        return op;
    }
    static void StartLoad(const std::shared_ptr<detail::AssetOperation>& op, std::string key);
    static void RunLoadNow(detail::AssetOperation& op, const std::string& key);
    static void StartLoadAll(const std::shared_ptr<detail::AssetListOperation>& op,
                             std::vector<std::string> labels);
};

} // namespace engine
