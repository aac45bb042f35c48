#pragma once
// Lets a timed routine wait for a task:  co_await TaskYieldExtensions::AsYield(permissionTask);

#include "engine/core/Task.h"
#include "engine/core/Wait.h"

#include <coroutine>
#include <memory>

namespace Vantorel::Api::Extensions {

class TaskYieldExtensions {
public:
    TaskYieldExtensions() = delete;

    // A wait object that keeps a routine waiting while its task has not completed (a failed or
    // cancelled task has completed too; the routine reads the outcome from the task).
    class WaitForTaskCompletion {
    public:
        // Waits for the task behind this state.
        explicit WaitForTaskCompletion(std::shared_ptr<engine::TaskCoreBase> task);
        // True while the task has not completed.
        bool KeepWaiting() const;

        bool await_ready() const { return !KeepWaiting(); }
        template <class Promise> void await_suspend(std::coroutine_handle<Promise> handle) {
            handle.promise().Park(handle, Spec());
        }
        void await_resume() const noexcept {}

    private:
        engine::WaitSpec Spec() const;
        std::shared_ptr<engine::TaskCoreBase> _task;
    };

    // The wait object over the task; an empty task throws std::invalid_argument naming "task".
    template <class T> static WaitForTaskCompletion AsYield(const engine::Task<T>& task);

private:
    [[noreturn]] static void ThrowMissingTask();
};

template <class T>
TaskYieldExtensions::WaitForTaskCompletion TaskYieldExtensions::AsYield(const engine::Task<T>& task) {
    if (!task.Core()) ThrowMissingTask();
    return WaitForTaskCompletion(task.Core());
}

} // namespace Vantorel::Api::Extensions
