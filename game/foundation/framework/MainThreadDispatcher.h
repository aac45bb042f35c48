#pragma once
// The main-thread queue: work posted from any thread runs on the main thread in the next
// drain, in posting order. The drain runs in the dispatcher's frame step and holds the queue's
// lock while the actions run: a post from the main thread (an action posting another) joins the
// same drain, a post from another thread waits until the drain is over.

#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/toolkit/Manager.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Vantorel::Api::Utilities {

class MainThreadDispatcher : public engine::toolkit::Manager {
    ENGINE_TYPE_NAME("Vantorel.Api.Utilities.MainThreadDispatcher")
public:
    // Queues the start of the routine as a timed routine of the dispatcher that drains it.
    static void Enqueue(engine::Routine routine);
    // Queues the action; it runs when its one-step routine starts, in the next drain. A failure
    // ends that drain (it is logged); what is left runs in the following frame.
    static void Enqueue(std::function<void()> action);
    // Queues the action; the task completes with true after it ran, or fails with its failure.
    // Await the task on the main thread.
    static engine::Task<bool> EnqueueAsync(std::function<void()> action);

    // Drains the queue.
    void FrameStep() override;

private:
    // Queued work gets the dispatcher that runs it, so no entry points at a gone dispatcher.
    using QueuedAction = std::function<void(MainThreadDispatcher&)>;

    static void Push(QueuedAction action);

    // Recursive: the draining main thread may post while it holds the lock.
    static inline std::recursive_mutex _queueLock;
    static inline std::deque<QueuedAction> _executionQueue;
};

} // namespace Vantorel::Api::Utilities
