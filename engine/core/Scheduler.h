#pragma once
// Keeps every suspended routine and task and resumes them at their point of the frame loop.
// Owned by the World, main thread only. Routines know their owner by weak handle only, so a
// step that frees the owner while one of its routines runs leaves nothing dangling: the
// routine ends at its next wait.

#include "engine/core/Routine.h"
#include "engine/core/Wait.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct TaskCoreBase;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    // Starts a routine owned by the component and runs it to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    // Stops a routine; a stale handle does nothing. A running routine stops at its next wait.
    void Stop(RoutineHandle handle);
    // Stops every routine owned by the component.
    void StopAll(Component& owner);
    // True while the routine has neither ended nor been stopped.
    bool IsRunning(RoutineHandle handle) const;
    // Number of live routines (for tests and diagnostics).
    std::size_t LiveCount() const;

    // Parks a routine on a wait object (called from the routine's promise).
    void ParkRoutine(RoutineHandle routine, const WaitSpec& spec);
    // Parks a routine until another one ends.
    void ParkRoutineOn(RoutineHandle routine, RoutineHandle target);
    // Starts a routine nested in the caller, on the caller's owner, and parks the caller until it
    // ends; false when the caller goes on at once (the nested one ended, or could not start).
    bool RunNested(RoutineHandle caller, Routine routine);
    // Parks a task coroutine on a wait object (called from the task's promise).
    void ParkTask(const std::shared_ptr<TaskCoreBase>& task, std::coroutine_handle<> handle, const WaitSpec& spec);
    // Resumes a task coroutine now, or cancels it when its owner is gone.
    void ResumeTask(const std::shared_ptr<TaskCoreBase>& task, std::coroutine_handle<> handle);

    // The frame loop's routine pass: next-frame, second, real-second and condition waits.
    void RunFramePass(std::uint64_t frame, double scaledTime, double realTime);
    // The end-of-frame pass; waits made during it resume at the next frame's end.
    void RunEndOfFramePass();
    // Stops every routine and cancels every suspended task (world teardown).
    void Clear();
    // Remembers a suspended task for teardown.
    void NoteSuspended(const std::shared_ptr<TaskCoreBase>& task);

private:
    struct Entry;
    struct Waiter;

    Entry* Find(RoutineHandle handle);
    const Entry* Find(RoutineHandle handle) const;
    void Resume(RoutineHandle handle);
    void Finish(RoutineHandle handle);
    void Release(RoutineHandle handle);
    bool Ready(const Waiter& waiter, std::uint64_t frame, double scaledTime, double realTime) const;
    void Wake(Waiter& waiter);
    Waiter MakeWaiter(const WaitSpec& spec) const;

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _free;
    std::vector<Waiter> _frameWaits;
    std::vector<Waiter> _frameScratch;
    std::vector<Waiter> _endOfFrame;
    std::vector<Waiter> _endOfFrameScratch;
    std::vector<std::weak_ptr<TaskCoreBase>> _suspendedTasks;
    // Handles that a stop works through, stacked by depth (a stop may stop others inside).
    std::vector<RoutineHandle> _handleScratch;
    std::size_t _suspendedPruneAt = 64;
    bool _clearing = false;
    std::uint64_t _frame = 0;
    double _scaledTime = 0.0;
    double _realTime = 0.0;
};

} // namespace engine
