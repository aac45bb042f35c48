#pragma once
// Asynchronous operations of the game: eager coroutines whose continuations run on the main
// thread in the frame loop.
//   engine::Task<int> LoadCount() { co_await engine::Delay(100); co_return 3; }
// A task started while a component's step, routine or task runs belongs to that component:
// once the component is destroyed the task is cancelled and never resumes into it.

#include "engine/core/BlockPool.h"
#include "engine/core/Object.h"
#include "engine/core/Wait.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Shared completion state of one task; outlives both the coroutine and the Task object.
struct TaskCoreBase : std::enable_shared_from_this<TaskCoreBase> {
    bool done = false;
    bool canceled = false;
    bool observed = false; // someone awaited it or read its result
    bool detached = false; // the Task object is gone
    std::exception_ptr error;
    HandleId owner;                    // the component it belongs to, or empty
    std::coroutine_handle<> frame;     // the suspended coroutine, while it is suspended
    std::vector<std::pair<std::shared_ptr<TaskCoreBase>, std::coroutine_handle<>>> continuations;

    virtual ~TaskCoreBase() = default;
    // Marks the task finished and resumes whatever awaits it.
    void Complete();
    // Ends a suspended task without resuming it: its frame is destroyed, awaiters see TaskCanceled.
    void Cancel();
    // Logs an unobserved failure once nobody can observe it any more.
    void ReportIfUnobserved();
};

template <class T> struct TaskCore : TaskCoreBase {
    std::optional<T> value;
};
template <> struct TaskCore<void> : TaskCoreBase {};

template <class T> class Task;

namespace detail {

// Remembers a task whose coroutine is suspended, so that world teardown can end it.
void NoteSuspended(const std::shared_ptr<TaskCoreBase>& task);

struct TaskPromiseBase : PooledStorage {
    std::shared_ptr<TaskCoreBase> core;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        // The frame goes first, then awaiters resume: nothing can touch a finished frame.
        template <class Promise> void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            std::shared_ptr<TaskCoreBase> done = handle.promise().core;
            handle.destroy();
            done->Complete();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    // A cancellation thrown out of a wait ends the task as cancelled, anything else as failed.
    void unhandled_exception() noexcept;
    // Parks this task on a wait object.
    void Park(std::coroutine_handle<> handle, const WaitSpec& spec);
    // The owner that a new task inherits.
    static HandleId InheritedOwner() { return CurrentOwner(); }
};

template <class T> struct TaskPromise : TaskPromiseBase {
    TaskPromise() {
        core = std::make_shared<TaskCore<T>>();
        core->owner = InheritedOwner();
    }
    Task<T> get_return_object();
    template <class U> void return_value(U&& value) {
        static_cast<TaskCore<T>&>(*core).value.emplace(std::forward<U>(value));
    }
};

template <> struct TaskPromise<void> : TaskPromiseBase {
    TaskPromise() {
        core = std::make_shared<TaskCore<void>>();
        core->owner = InheritedOwner();
    }
    Task<void> get_return_object();
    void return_void() noexcept {}
};

} // namespace detail

// Handle to an asynchronous operation's result.
template <class T = void> class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskCore<T>> core) : _core(std::move(core)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Drop();
            _core = std::move(other._core);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Drop(); }

    // True once the task finished, failed or was cancelled.
    bool IsCompleted() const { return _core && _core->done; }
    // True when it ended with a failure.
    bool IsFaulted() const { return IsCompleted() && _core->error && !_core->canceled; }
    // True when it was cancelled.
    bool IsCanceled() const { return IsCompleted() && _core->canceled; }
    // The result; rethrows the failure, throws TaskCanceled, or std::logic_error when not finished.
    decltype(auto) Result() const {
        Check();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*_core->value);
    }
    // Lets the task run on alone; a failure is then written to the log.
    void Detach() { Drop(); }
    // The shared state (for awaiting from routines and for tests).
    const std::shared_ptr<TaskCore<T>>& Core() const { return _core; }

    struct Awaiter {
        std::shared_ptr<TaskCore<T>> core;
        bool await_ready() const noexcept { return core->done; }
        template <class Promise> void await_suspend(std::coroutine_handle<Promise> handle) {
            static_assert(std::is_base_of_v<detail::TaskPromiseBase, Promise>,
                          "a routine waits for a task with WaitUntil([&]{ return task.IsCompleted(); })");
            handle.promise().core->frame = handle;
            detail::NoteSuspended(handle.promise().core);
            core->continuations.emplace_back(handle.promise().core, handle);
        }
        T await_resume() const {
            core->observed = true;
            if (core->canceled) throw TaskCanceled();
            if (core->error) std::rethrow_exception(core->error);
            if constexpr (!std::is_void_v<T>) return *core->value;
        }
    };
    Awaiter operator co_await() const& { return Awaiter{_core}; }

private:
    void Check() const {
        if (!IsCompleted()) throw std::logic_error("The task has not completed.");
        _core->observed = true;
        if (_core->canceled) throw TaskCanceled();
        if (_core->error) std::rethrow_exception(_core->error);
    }
    void Drop() {
        if (!_core) return;
        _core->detached = true;
        _core->ReportIfUnobserved();
        _core.reset();
    }
    std::shared_ptr<TaskCore<T>> _core;
};

template <class T> Task<T> detail::TaskPromise<T>::get_return_object() {
    return Task<T>(std::static_pointer_cast<TaskCore<T>>(core));
}
inline Task<void> detail::TaskPromise<void>::get_return_object() {
    return Task<void>(std::static_pointer_cast<TaskCore<void>>(core));
}

// Completion source: a task completed by code rather than by a coroutine.
template <class T = void> class TaskSource {
public:
    TaskSource() : _core(std::make_shared<TaskCore<T>>()) {}
    // The task that completes when this source does (one Task per source).
    Task<T> GetTask() const { return Task<T>(_core); }
    // True once a result or failure was set.
    bool IsCompleted() const { return _core->done; }
    // Completes with a value; false when already completed.
    template <class U = T> bool SetResult(U&& value) {
        if (_core->done) return false;
        _core->value.emplace(std::forward<U>(value));
        _core->Complete();
        return true;
    }
    // Completes a void task; false when already completed.
    bool SetResult()
        requires std::is_void_v<T>
    {
        if (_core->done) return false;
        _core->Complete();
        return true;
    }
    // Completes with a failure; false when already completed.
    bool SetFailure(std::exception_ptr error) {
        if (_core->done) return false;
        _core->error = std::move(error);
        _core->Complete();
        return true;
    }

private:
    std::shared_ptr<TaskCore<T>> _core;
};

} // namespace engine
