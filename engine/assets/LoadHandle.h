#pragma once
// Handles to asynchronous asset operations. An operation completes on the main thread in the
// frame loop, never inside the call that started it. A handle can be polled, given a callback,
// awaited from an engine::Task (`co_await handle`, or `handle.AsTask()`), and released.
// Copies of a handle share one operation: releasing one releases them all. Main thread only.

#include "engine/assets/Asset.h"
#include "engine/core/Task.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class ResourceLocator;

// None: no operation, or released. Loading: not finished yet.
enum class LoadStatus { None, Loading, Succeeded, Failed };

namespace detail {

// Shared state of one asynchronous operation.
struct LoadOperation {
    LoadStatus status = LoadStatus::Loading;
    bool released = false;
    std::string error;
    std::function<void()> onRelease; // gives back what the operation holds (use counts)
    std::vector<std::function<void()>> continuations;

    virtual ~LoadOperation() = default;
    // Sets the final status and runs the callbacks and awaiters in the order they were added.
    void Complete(LoadStatus outcome, std::string failure = {});
    // Runs the action when the operation completes; when it already has, at the main thread's next drain.
    void WhenDone(std::function<void()> action);
    // Gives the operation's hold back once; the status then reads None.
    void Release();
};

// Resumes a task that awaited an operation (the scheduler cancels it when its owner is gone).
void ResumeAwaiter(const std::shared_ptr<TaskCoreBase>& task, std::coroutine_handle<> coroutine);

// Accepts an asset of class T.
template <class T> bool IsAssetOf(const Asset& asset) {
    if constexpr (std::is_same_v<T, Asset>)
        return true;
    else
        return dynamic_cast<const T*>(&asset) != nullptr;
}

struct AssetOperation : LoadOperation {
    std::string_view kind; // the kind asked for; empty for any
    bool (*accepts)(const Asset&) = nullptr;
    std::shared_ptr<Asset> asset;
};

struct AssetListOperation : LoadOperation {
    std::string_view kind;
    bool (*accepts)(const Asset&) = nullptr;
    std::vector<std::shared_ptr<Asset>> assets;
};

struct CatalogOperation : LoadOperation {
    std::shared_ptr<const ResourceLocator> locator;
};

// What every handle offers; Self provides Result() returning R.
template <class Self, class Operation, class R> class LoadHandleBase {
public:
    using ResultType = R;

    // The operation's state; None for an empty or released handle.
    LoadStatus Status() const { return !_op || _op->released ? LoadStatus::None : _op->status; }
    // True once it succeeded or failed.
    bool IsDone() const { return Status() == LoadStatus::Succeeded || Status() == LoadStatus::Failed; }
    // Why it failed; empty otherwise.
    const std::string& Error() const {
        static const std::string none;
        return _op && Status() == LoadStatus::Failed ? _op->error : none;
    }
    // Gives back this load's use of what it loaded (the cached asset's use count drops).
    void Release() const {
        if (_op) _op->Release();
    }
    // Calls back on the main thread when the operation completes (a later drain when it already has).
    void OnCompleted(std::function<void(const Self&)> callback) const {
        if (!_op) return;
        if (_op->status != LoadStatus::Loading) {
            Self self = static_cast<const Self&>(*this);
            _op->WhenDone([self, callback = std::move(callback)] { callback(self); });
            return;
        }
        // Held weakly: an operation keeping its own callbacks' handles alive would never be freed
        // if its world went away before it finished.
        std::weak_ptr<Operation> weak = _op;
        _op->WhenDone([weak, callback = std::move(callback)] {
            if (auto op = weak.lock()) callback(Self(std::move(op)));
        });
    }
    // A task that completes with the result (empty on failure) when the operation does.
    Task<R> AsTask() const { return Awaiting(static_cast<const Self&>(*this)); }

    struct Awaiter {
        Self handle;
        bool await_ready() const noexcept { return !handle._op || handle._op->status != LoadStatus::Loading; }
        template <class Promise> void await_suspend(std::coroutine_handle<Promise> coroutine) {
            static_assert(std::is_base_of_v<detail::TaskPromiseBase, Promise>,
                          "a routine waits for a load with WaitUntil([&]{ return handle.IsDone(); })");
            std::shared_ptr<TaskCoreBase> task = coroutine.promise().core;
            task->frame = coroutine;
            // Noted like any other wait, so a world torn down before the load ends frees the task.
            detail::NoteSuspended(task);
            handle._op->WhenDone([task, coroutine] { ResumeAwaiter(task, coroutine); });
        }
        // The result: empty when the load failed or the handle was released.
        R await_resume() const { return handle.Result(); }
    };
    // Waits in a task for completion; yields the result, empty on failure (read Status() for why).
    Awaiter operator co_await() const { return Awaiter{static_cast<const Self&>(*this)}; }

protected:
    LoadHandleBase() = default;
    explicit LoadHandleBase(std::shared_ptr<Operation> op) : _op(std::move(op)) {}
    bool Succeeded() const { return Status() == LoadStatus::Succeeded; }

    std::shared_ptr<Operation> _op;

private:
    static Task<R> Awaiting(Self handle) { co_return co_await handle; }
};

} // namespace detail

// One asset loaded by address or internal id.
template <class T = Asset>
class AssetHandle
    : public detail::LoadHandleBase<AssetHandle<T>, detail::AssetOperation, std::shared_ptr<T>> {
    using Base = detail::LoadHandleBase<AssetHandle<T>, detail::AssetOperation, std::shared_ptr<T>>;

public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetOperation> op) : Base(std::move(op)) {}
    // The asset once loaded; null before, on failure and after release.
    std::shared_ptr<T> Result() const {
        return this->Succeeded() ? std::static_pointer_cast<T>(this->_op->asset) : nullptr;
    }
};

// Every asset of a kind carrying all of a set of labels, in address order.
template <class T = Asset>
class AssetListHandle : public detail::LoadHandleBase<AssetListHandle<T>, detail::AssetListOperation,
                                                      std::vector<std::shared_ptr<T>>> {
    using Base = detail::LoadHandleBase<AssetListHandle<T>, detail::AssetListOperation,
                                        std::vector<std::shared_ptr<T>>>;

public:
    AssetListHandle() = default;
    explicit AssetListHandle(std::shared_ptr<detail::AssetListOperation> op) : Base(std::move(op)) {}
    // The assets once loaded; empty before, on failure and after release.
    std::vector<std::shared_ptr<T>> Result() const {
        std::vector<std::shared_ptr<T>> out;
        if (!this->Succeeded()) return out;
        for (const auto& asset : this->_op->assets)
            out.push_back(std::static_pointer_cast<T>(asset));
        return out;
    }
};

// The asset system's initialisation, yielding the catalog's locator.
class CatalogHandle : public detail::LoadHandleBase<CatalogHandle, detail::CatalogOperation,
                                                    std::shared_ptr<const ResourceLocator>> {
    using Base = detail::LoadHandleBase<CatalogHandle, detail::CatalogOperation,
                                        std::shared_ptr<const ResourceLocator>>;

public:
    CatalogHandle() = default;
    explicit CatalogHandle(std::shared_ptr<detail::CatalogOperation> op) : Base(std::move(op)) {}
    // The locator once initialised; null before and on failure.
    std::shared_ptr<const ResourceLocator> Result() const { return Succeeded() ? _op->locator : nullptr; }
};

} // namespace engine
