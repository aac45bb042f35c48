#include "game/foundation/framework/MainThreadDispatcher.h"

#include "engine/reflect/Reflect.h"

#include <exception>
#include <memory>
#include <utility>

namespace Vantorel::Api::Utilities {

ENGINE_REFLECT(MainThreadDispatcher, "Vantorel.Api.Utilities.MainThreadDispatcher", engine::toolkit::Manager) {}

namespace {

// Runs the action at once and lingers for one frame. The action's failure is handed back to the
// drain instead of ending quietly inside the routine, so that it stops the drain.
engine::Routine RunOnce(std::function<void()> action, std::exception_ptr* failure) {
    try {
        action();
    } catch (...) {
        *failure = std::current_exception();
        co_return;
    }
    co_await engine::NextFrame();
}

} // namespace

void MainThreadDispatcher::Push(QueuedAction action) {
    std::lock_guard lock(_queueLock);
    _executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    // std::function needs a copyable target; the routine itself is move-only.
    auto pending = std::make_shared<engine::Routine>(std::move(routine));
    Push([pending](MainThreadDispatcher& dispatcher) { dispatcher.StartRoutine(std::move(*pending)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    // The routine is made on the main thread, when its turn comes.
    Push([action = std::move(action)](MainThreadDispatcher& dispatcher) {
        std::exception_ptr failure;
        dispatcher.StartRoutine(RunOnce(action, &failure));
        if (failure) std::rethrow_exception(failure);
    });
}

engine::Task<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    engine::TaskSource<bool> source;
    engine::Task<bool> task = source.GetTask();
    Enqueue([action = std::move(action), source]() mutable {
        try {
            action();
        } catch (...) {
            source.SetFailure(std::current_exception());
            return;
        }
        source.SetResult(true);
    });
    return task;
}

void MainThreadDispatcher::FrameStep() {
    std::lock_guard lock(_queueLock);
    // A failing action leaves this step through the lock guard; the rest waits for the next frame.
    while (!_executionQueue.empty()) {
        QueuedAction action = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        action(*this);
    }
}

} // namespace Vantorel::Api::Utilities
