#include "engine/assets/Assets.h"

#include "engine/assets/AssetAddress.h"
#include "engine/assets/AssetKinds.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <fstream>
#include <map>
#include <sstream>

namespace engine {

// The process-wide state behind Assets: the content folder, the catalog and the cache.
class AssetStore {
public:
    struct Cached {
        std::shared_ptr<Asset> asset;
        int uses = 0;
    };

    std::filesystem::path contentRoot = std::filesystem::path(CAVE_PAWS_SOURCE_DIR) / "content";
    bool catalogRead = false;
    std::shared_ptr<const ResourceLocator> locator; // null when the catalog could not be read
    std::map<std::string, Cached, std::less<>> cache;

    static AssetStore& Get() {
        // Never destroyed: a cached asset may hold uses of others (a data record's asset fields),
        // and giving those back at exit must not reach a store that is already gone.
        static AssetStore* store = new AssetStore;
        return *store;
    }

    // The catalog's locator, read on first use; null when it is unusable (logged once).
    const ResourceLocator* Locator() {
        if (!catalogRead) {
            catalogRead = true;
            if (auto read = ResourceLocator::Read(contentRoot / "assets" / "catalog.json"))
                locator = std::make_shared<const ResourceLocator>(std::move(*read));
        }
        return locator.get();
    }

    // The asset of a location with one more use, loading it when it is not cached; null with
    // the reason in why when the file is missing or unusable.
    std::shared_ptr<Asset> Acquire(const AssetLocation& location, std::string& why) {
        if (auto cached = cache.find(location.address); cached != cache.end()) {
            ++cached->second.uses;
            return cached->second.asset;
        }
        const std::string quoted = "\"" + AssetAddress::Escape(location.address) + "\"";
        AssetSource source{
            location.address, location.name, location.kind, contentRoot / "assets" / location.address, {}};
        std::error_code ec;
        if (!std::filesystem::is_regular_file(source.file, ec)) {
            why = "Asset file missing for " + quoted + ": " + source.file.string();
            return nullptr;
        }
        std::ifstream file(source.file, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        if (!file) {
            why = "Asset file unreadable for " + quoted + ": " + source.file.string();
            return nullptr;
        }
        const std::string text = bytes.str();
        source.bytes.assign(text.begin(), text.end());
        AssetKindLoader loader = AssetKinds::Find(location.kind);
        if (!loader) {
            why = "No loader for asset type \"" + location.kind + "\" (" + quoted + ")";
            return nullptr;
        }
        std::shared_ptr<Asset> asset;
        try {
            asset = loader(source);
        } catch (const std::exception& e) {
            why = "Could not load asset " + quoted + ": " + e.what();
            return nullptr;
        }
        if (!asset) {
            why = "Could not load asset " + quoted + ": its loader gave nothing";
            return nullptr;
        }
        asset->_address = location.address;
        asset->_name = location.name;
        asset->_kind = location.kind;
        cache[location.address] = Cached{asset, 1};
        return asset;
    }

    // Gives one use back, unless the cache has moved on to another asset at that address.
    void GiveBack(const std::string& address, const Asset* asset) {
        auto cached = cache.find(address);
        if (cached == cache.end() || cached->second.asset.get() != asset) return;
        if (--cached->second.uses > 0) return;
        // Freed after the entry is gone: its destruction may give back uses of other entries.
        std::shared_ptr<Asset> leaving = std::move(cached->second.asset);
        cache.erase(cached);
    }

    std::function<void()> GiveBackLater(const std::shared_ptr<Asset>& asset) {
        return [address = asset->Address(), identity = asset.get()] { Get().GiveBack(address, identity); };
    }

    static void Fail(detail::LoadOperation& op, const std::string& why) {
        Log::Error(why);
        op.Complete(LoadStatus::Failed, why);
    }

    static std::string KindText(std::string_view kind) { return kind.empty() ? "asset" : std::string(kind); }

    void RunLoad(detail::AssetOperation& op, const std::string& key) {
        if (op.status != LoadStatus::Loading) return;
        if (op.released) return op.Complete(LoadStatus::Failed, "The load was released before it finished.");
        Finish(op, key, true);
    }

    // Checks the key, acquires the asset and completes the operation; logs a failure when told to.
    void Finish(detail::AssetOperation& op, const std::string& key, bool logFailure) {
        std::string why;
        std::shared_ptr<Asset> asset = AcquireFor(op, key, why);
        if (!asset) {
            if (logFailure) return Fail(op, why);
            return op.Complete(LoadStatus::Failed, why);
        }
        op.asset = asset;
        op.onRelease = GiveBackLater(asset);
        op.Complete(LoadStatus::Succeeded);
    }

    // The asset the operation asks for, with one more use; null with the reason otherwise.
    std::shared_ptr<Asset> AcquireFor(const detail::AssetOperation& op, const std::string& key,
                                      std::string& why) {
        const std::string quoted = "\"" + AssetAddress::Escape(key) + "\"";
        if (auto refusal = AssetAddress::Refusal(key)) {
            why = "Refused asset address " + quoted + ": " + *refusal;
            return nullptr;
        }
        const ResourceLocator* catalog = Locator();
        const AssetLocation* location = catalog ? catalog->Find(key) : nullptr;
        if (!location) {
            why = "No asset at address " + quoted;
            return nullptr;
        }
        if (!location->IsOfKind(op.kind)) {
            why = "Asset " + quoted + " is of type " + location->kind + ", not " + KindText(op.kind);
            return nullptr;
        }
        std::shared_ptr<Asset> asset = Acquire(*location, why);
        if (asset && !op.accepts(*asset)) {
            GiveBack(location->address, asset.get());
            why = "Asset " + quoted + " did not load as " + KindText(op.kind);
            return nullptr;
        }
        return asset;
    }

    void RunLoadAll(detail::AssetListOperation& op, const std::vector<std::string>& labels) {
        if (op.status != LoadStatus::Loading) return;
        if (op.released) return op.Complete(LoadStatus::Failed, "The load was released before it finished.");
        std::string labelList;
        for (const std::string& label : labels)
            labelList += (labelList.empty() ? "" : ", ") + label;
        if (labels.empty()) return Fail(op, "A load by labels needs at least one label");
        const ResourceLocator* catalog = Locator();
        if (!catalog) return op.Complete(LoadStatus::Failed, "The asset catalog is not available.");
        std::vector<const AssetLocation*> found = catalog->WithAllLabels(labels, op.kind);
        // An empty answer is a result the caller reports in its own words.
        if (found.empty())
            return op.Complete(LoadStatus::Failed,
                               "No " + KindText(op.kind) + " carries all of the labels [" + labelList + "].");
        std::vector<std::shared_ptr<Asset>> assets;
        for (const AssetLocation* location : found) {
            std::string why;
            std::shared_ptr<Asset> asset = Acquire(*location, why);
            if (asset && !op.accepts(*asset)) {
                GiveBack(location->address, asset.get());
                asset = nullptr;
                why = "Asset \"" + AssetAddress::Escape(location->address) + "\" did not load as " +
                      KindText(op.kind);
            }
            if (!asset) {
                for (const auto& held : assets)
                    GiveBack(held->Address(), held.get());
                return Fail(op, why);
            }
            assets.push_back(std::move(asset));
        }
        op.assets = assets;
        op.onRelease = [giveBacks = std::move(assets)] {
            for (const auto& held : giveBacks)
                Get().GiveBack(held->Address(), held.get());
        };
        op.Complete(LoadStatus::Succeeded);
    }

    void RunInitialisation(detail::CatalogOperation& op) {
        if (op.status != LoadStatus::Loading) return;
        if (Locator()) {
            op.locator = locator;
            op.Complete(LoadStatus::Succeeded);
        } else {
            op.Complete(LoadStatus::Failed, "The asset catalog is not available.");
        }
    }

    // Runs the work in the next drain of the main-thread queue; without a world, at once.
    static void Later(std::function<void()> work) {
        if (World* world = World::CurrentOrNull())
            world->Post(std::move(work));
        else
            work();
    }
};

void Assets::SetContentRoot(std::filesystem::path contentFolder) {
    AssetStore& store = AssetStore::Get();
    store.contentRoot = std::move(contentFolder);
    store.catalogRead = false;
    store.locator.reset();
    // Emptied before the old assets go: their destruction may give back uses of one another.
    std::map<std::string, AssetStore::Cached, std::less<>> leaving;
    leaving.swap(store.cache);
}

const std::filesystem::path& Assets::ContentRoot() {
    return AssetStore::Get().contentRoot;
}

std::filesystem::path Assets::AssetRoot() {
    return AssetStore::Get().contentRoot / "assets";
}

CatalogHandle Assets::Initialize() {
    auto op = std::make_shared<detail::CatalogOperation>();
    AssetStore::Later([op] { AssetStore::Get().RunInitialisation(*op); });
    return CatalogHandle(op);
}

int Assets::UseCount(std::string_view address) {
    const auto& cache = AssetStore::Get().cache;
    auto cached = cache.find(address);
    return cached == cache.end() ? 0 : cached->second.uses;
}

void Assets::StartLoad(const std::shared_ptr<detail::AssetOperation>& op, std::string key) {
    AssetStore::Later([op, key = std::move(key)] { AssetStore::Get().RunLoad(*op, key); });
}

void Assets::RunLoadNow(detail::AssetOperation& op, const std::string& key) {
    AssetStore::Get().Finish(op, key, false);
}

void Assets::StartLoadAll(const std::shared_ptr<detail::AssetListOperation>& op,
                          std::vector<std::string> labels) {
    AssetStore::Later([op, labels = std::move(labels)] { AssetStore::Get().RunLoadAll(*op, labels); });
}

} // namespace engine
