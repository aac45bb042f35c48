#include "engine/core/Scheduler.h"

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
thread_local HandleId g_currentOwner;
// Clocks are sums of frame lengths; a microsecond of slack absorbs their rounding, so that a
// 100 ms wait at 10 ms frames ends after exactly ten frames.
constexpr double TimeTolerance = 1e-6;
} // namespace

HandleId CurrentOwner() { return g_currentOwner; }

OwnerScope::OwnerScope(HandleId owner) : _previous(g_currentOwner) { g_currentOwner = owner; }
OwnerScope::~OwnerScope() { g_currentOwner = _previous; }

struct RoutineScheduler::Entry {
    std::coroutine_handle<Routine::promise_type> handle;
    HandleId owner;        // weak: a step may free the owner while one of its routines runs
    RoutineHandle nested;  // the routine it runs nested and waits for, while that one lives
    std::uint32_t generation = 0;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
    PooledVector<RoutineHandle> waiters; // pooled: a slot keeps its room from use to use
};

struct RoutineScheduler::Waiter {
    WaitKind kind = WaitKind::NextFrame;
    std::uint64_t frame = 0;
    double due = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<CancelState> cancel;
    RoutineHandle routine;
    std::shared_ptr<TaskCoreBase> task;
    std::coroutine_handle<> handle;
};

namespace {
// A wait list and its scratch copy take turns holding the waits: the same room in both, so a peak
// that one of them has met is met by the other too; once the waits of the moment fill four fifths of
// it, both grow to twice their number, so the slowly rising peak of a long run finds room.
template <class T> void KeepRoom(std::vector<T>& list, std::vector<T>& scratch) {
    std::size_t room = std::max(list.capacity(), scratch.capacity());
    if (list.size() + list.size() / 4 > room) room = list.size() * 2;
    if (list.capacity() < room) list.reserve(room);
    if (scratch.capacity() < room) scratch.reserve(room);
}
} // namespace

RoutineScheduler::RoutineScheduler() { _entries.emplace_back(); }
RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) {
    if (handle.slot == 0 || handle.slot >= _entries.size()) return nullptr;
    Entry& entry = _entries[handle.slot];
    return entry.live && entry.generation == handle.generation ? &entry : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    return const_cast<RoutineScheduler*>(this)->Find(handle);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    return entry && !entry->stopRequested;
}

std::size_t RoutineScheduler::LiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.live; }));
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.Owner().ActiveInTree()) {
        Log::Error("A routine cannot start on the inactive object '" + owner.Name() + "'.", &owner);
        return {};
    }
    if (_free.empty()) {
        // More routines alive at once than ever before: the table grows by a quarter, so the slowly
        // rising peak of a long run finds a free slot; each new slot has its place on the free list
        // from now on, so ending a routine never reaches the heap.
        const std::size_t grown = _entries.size() + 1 + _entries.size() / 4;
        const std::size_t first = _entries.size();
        _entries.resize(grown);
        _free.reserve(grown);
        for (std::size_t slot = grown; slot-- > first;) // the lowest new slot is handed out first
            _free.push_back(static_cast<std::uint32_t>(slot));
    }
    const std::uint32_t slot = _free.back();
    _free.pop_back();
    Entry& entry = _entries[slot];
    if (++entry.generation == 0) entry.generation = 1;
    entry.handle = routine.Release();
    entry.owner = owner.Id();
    entry.nested = {};
    entry.live = true;
    entry.running = false;
    entry.stopRequested = false;
    entry.waiters.clear();
    const RoutineHandle handle{slot, entry.generation};
    entry.handle.promise().self = handle;
    // Room for a few at once from the first: pooled objects start their routines on first use.
    if (owner._routines.capacity() == 0) owner._routines.reserve(4);
    owner._routines.push_back(handle);
    Resume(handle);
    return handle;
}

void RoutineScheduler::Resume(RoutineHandle handle) {
    Entry* entry = Find(handle);
    if (!entry || entry->stopRequested) return;
    entry->running = true;
    auto coroutine = entry->handle;
    {
        OwnerScope scope(entry->owner);
        coroutine.resume();
    }
    // The body may have started routines, which can move the entry table.
    entry = Find(handle);
    if (!entry) return;
    entry->running = false;
    if (coroutine.done()) {
        if (auto error = coroutine.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Exception(e, ResolveHandle(entry->owner));
            } catch (...) {
                Log::Exception("Unknown failure in a routine", ResolveHandle(entry->owner));
            }
        }
        Finish(handle);
    } else if (entry->stopRequested) {
        Finish(handle);
    }
}

void RoutineScheduler::Finish(RoutineHandle handle) {
    Entry* entry = Find(handle);
    if (!entry) return;
    const std::size_t first = _handleScratch.size();
    _handleScratch.insert(_handleScratch.end(), entry->waiters.begin(), entry->waiters.end());
    entry->waiters.clear();
    Release(handle);
    // Routines waiting on this one go on at once: a routine that runs another to its end
    // continues in the same frame. By index: a resumed waiter may stop or end others.
    const std::size_t end = _handleScratch.size();
    for (std::size_t i = first; i < end; ++i)
        Resume(_handleScratch[i]);
    _handleScratch.resize(first);
}

void RoutineScheduler::Release(RoutineHandle handle) {
    Entry* entry = Find(handle);
    if (!entry) return;
    // What it runs nested is part of it and ends with it, however deep.
    if (const RoutineHandle nested = entry->nested) {
        Stop(nested);
        entry = Find(handle);
        if (!entry) return;
    }
    auto coroutine = entry->handle;
    auto* owner = static_cast<Component*>(ResolveHandle(entry->owner));
    entry->live = false;
    entry->handle = {};
    entry->owner = {};
    entry->nested = {};
    entry->waiters.clear();
    _free.push_back(handle.slot);
    if (owner) std::erase(owner->_routines, handle);
    coroutine.destroy();
}

bool RoutineScheduler::RunNested(RoutineHandle caller, Routine routine) {
    Entry* entry = Find(caller);
    auto* owner = entry ? static_cast<Component*>(ResolveHandle(entry->owner)) : nullptr;
    if (!owner) return false;
    const RoutineHandle child = Start(*owner, std::move(routine));
    // The start ran the nested body, which may have stopped the caller or moved the table.
    entry = Find(caller);
    if (!entry) return true;
    Entry* nested = Find(child);
    if (!nested || nested->stopRequested) return entry->stopRequested;
    entry->nested = child;
    nested->waiters.push_back(caller);
    return true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* entry = Find(handle);
    if (!entry) return;
    if (entry->running) {
        entry->stopRequested = true;
        return;
    }
    // The waiters go to the scratch stack (its capacity stays, as does the entry's), by index:
    // the release may run destructors that stop other routines.
    const std::size_t first = _handleScratch.size();
    _handleScratch.insert(_handleScratch.end(), entry->waiters.begin(), entry->waiters.end());
    entry->waiters.clear();
    const std::uint64_t frame = World::Current().FrameCount();
    Release(handle);
    // A stopped routine has ended too; its waiters go on in the next routine pass rather
    // than inside whatever code asked for the stop.
    for (std::size_t i = first; i < _handleScratch.size(); ++i) {
        Waiter w;
        w.kind = WaitKind::NextFrame;
        w.frame = frame;
        w.routine = _handleScratch[i];
        _frameWaits.push_back(std::move(w));
    }
    _handleScratch.resize(first);
}

void RoutineScheduler::StopAll(Component& owner) {
    // The routines of the moment, on the scratch stack: stopping one changes the owner's list.
    const std::size_t first = _handleScratch.size();
    _handleScratch.insert(_handleScratch.end(), owner._routines.begin(), owner._routines.end());
    const std::size_t end = _handleScratch.size();
    for (std::size_t i = first; i < end; ++i)
        Stop(_handleScratch[i]);
    _handleScratch.resize(first);
}

RoutineScheduler::Waiter RoutineScheduler::MakeWaiter(const WaitSpec& spec) const {
    Waiter w;
    w.kind = spec.kind;
    w.frame = World::Current().FrameCount();
    const TimeState& time = World::Current().Time();
    if (spec.kind == WaitKind::Seconds) w.due = time.scaledSinceStart + spec.seconds;
    if (spec.kind == WaitKind::RealSeconds) w.due = time.realSinceStart + spec.seconds;
    w.condition = spec.condition;
    w.cancel = spec.cancel;
    return w;
}

void RoutineScheduler::ParkRoutine(RoutineHandle routine, const WaitSpec& spec) {
    Waiter w = MakeWaiter(spec);
    w.routine = routine;
    (spec.kind == WaitKind::EndOfFrame ? _endOfFrame : _frameWaits).push_back(std::move(w));
}

void RoutineScheduler::ParkRoutineOn(RoutineHandle routine, RoutineHandle target) {
    if (Entry* entry = Find(target)) entry->waiters.push_back(routine);
}

void RoutineScheduler::ParkTask(const std::shared_ptr<TaskCoreBase>& task, std::coroutine_handle<> handle,
                                const WaitSpec& spec) {
    Waiter w = MakeWaiter(spec);
    w.task = task;
    w.handle = handle;
    task->frame = handle;
    NoteSuspended(task);
    (spec.kind == WaitKind::EndOfFrame ? _endOfFrame : _frameWaits).push_back(std::move(w));
}

void RoutineScheduler::NoteSuspended(const std::shared_ptr<TaskCoreBase>& task) {
    if (_suspendedTasks.size() >= _suspendedPruneAt) {
        std::erase_if(_suspendedTasks, [](const std::weak_ptr<TaskCoreBase>& t) {
            auto core = t.lock();
            return !core || core->done || !core->frame;
        });
        _suspendedPruneAt = std::max<std::size_t>(64, _suspendedTasks.size() * 2);
    }
    _suspendedTasks.push_back(task);
}

void RoutineScheduler::ResumeTask(const std::shared_ptr<TaskCoreBase>& task, std::coroutine_handle<> handle) {
    if (task->done) return;
    // At teardown nothing resumes: whatever still waits is ended in place.
    if (_clearing || (task->owner.slot != 0 && !ResolveHandle(task->owner))) {
        task->Cancel();
        return;
    }
    task->frame = {};
    OwnerScope scope(task->owner);
    handle.resume();
}

bool RoutineScheduler::Ready(const Waiter& w, std::uint64_t frame, double scaledTime, double realTime) const {
    if (w.cancel && w.cancel->cancelled.load()) return true;
    if (frame <= w.frame) return false;
    switch (w.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return scaledTime + TimeTolerance >= w.due;
    case WaitKind::RealSeconds: return realTime + TimeTolerance >= w.due;
    case WaitKind::Until: return w.condition && w.condition();
    case WaitKind::While: return !w.condition || !w.condition();
    case WaitKind::EndOfFrame: return true;
    }
    return true;
}

void RoutineScheduler::Wake(Waiter& w) {
    if (w.task) {
        auto task = std::move(w.task);
        ResumeTask(task, w.handle);
    } else {
        Resume(w.routine);
    }
}

void RoutineScheduler::RunFramePass(std::uint64_t frame, double scaledTime, double realTime) {
    _frameScratch.swap(_frameWaits);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _frameScratch.size(); ++i) {
        Waiter& w = _frameScratch[i];
        if (w.task) {
            if (w.task->done) continue;
            // Never evaluate a condition that may point into a destroyed owner.
            if (w.task->owner.slot != 0 && !ResolveHandle(w.task->owner)) {
                w.task->Cancel();
                continue;
            }
        } else {
            const Entry* entry = Find(w.routine);
            if (!entry || entry->stopRequested) continue;
        }
        bool ready;
        try {
            ready = Ready(w, frame, scaledTime, realTime);
        } catch (const std::exception& e) {
            Entry* entry = w.task ? nullptr : Find(w.routine);
            Log::Exception(e, entry ? ResolveHandle(entry->owner) : nullptr);
            if (entry) Stop(w.routine);
            if (w.task) w.task->Cancel();
            continue;
        }
        if (ready) {
            Waiter woken = std::move(w);
            Wake(woken);
        } else {
            if (kept != i) _frameScratch[kept] = std::move(w);
            ++kept;
        }
    }
    // Waits still pending come first, then those made during this pass, in the order made.
    _frameScratch.resize(kept);
    for (Waiter& w : _frameWaits) _frameScratch.push_back(std::move(w));
    _frameWaits.clear();
    _frameWaits.swap(_frameScratch);
    KeepRoom(_frameWaits, _frameScratch);
}

void RoutineScheduler::RunEndOfFramePass() {
    _endOfFrameScratch.swap(_endOfFrame);
    for (Waiter& w : _endOfFrameScratch) {
        if (w.task) {
            if (w.task->done) continue;
        } else {
            const Entry* entry = Find(w.routine);
            if (!entry || entry->stopRequested) continue;
        }
        Wake(w);
    }
    _endOfFrameScratch.clear();
    KeepRoom(_endOfFrame, _endOfFrameScratch);
}

void RoutineScheduler::Clear() {
    _clearing = true;
    for (std::uint32_t slot = 1; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        if (entry.live) Release(RoutineHandle{slot, entry.generation});
    }
    // A suspended task frame owns itself; unless it is ended here it outlives the world.
    auto suspended = std::move(_suspendedTasks);
    _suspendedTasks.clear();
    for (auto& weak : suspended)
        if (auto task = weak.lock(); task && !task->done && task->frame) task->Cancel();
    _clearing = false;
    _frameWaits.clear();
    _endOfFrame.clear();
    _frameScratch.clear();
    _endOfFrameScratch.clear();
}

// ---- routine promise and awaiters ----

void Routine::promise_type::Park(std::coroutine_handle<>, const WaitSpec& spec) {
    World::Current().Routines().ParkRoutine(self, spec);
}

void Routine::promise_type::ParkOnRoutine(std::coroutine_handle<>, RoutineHandle target) {
    World::Current().Routines().ParkRoutineOn(self, target);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::promise_type::RunNested(Routine routine) {
    return World::Current().Routines().RunNested(self, std::move(routine));
}

bool RoutineAwaiter::await_ready() const noexcept { return !World::Current().Routines().IsRunning(target); }

// ---- tasks ----

void detail::NoteSuspended(const std::shared_ptr<TaskCoreBase>& task) {
    if (World* world = World::CurrentOrNull()) world->Routines().NoteSuspended(task);
}

void detail::TaskPromiseBase::Park(std::coroutine_handle<> handle, const WaitSpec& spec) {
    World::Current().Routines().ParkTask(core, handle, spec);
}

void detail::TaskPromiseBase::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const TaskCanceled&) {
        core->canceled = true;
    } catch (...) {
        core->error = std::current_exception();
    }
}

void TaskCoreBase::Complete() {
    auto self = shared_from_this();
    done = true;
    frame = {};
    auto waiting = std::move(continuations);
    continuations.clear();
    if (World* world = World::CurrentOrNull()) {
        for (auto& [task, handle] : waiting) world->Routines().ResumeTask(task, handle);
    }
    if (waiting.empty()) ReportIfUnobserved();
}

void TaskCoreBase::Cancel() {
    if (done) return;
    auto self = shared_from_this();
    canceled = true;
    auto suspended = std::exchange(frame, {});
    if (suspended) suspended.destroy();
    Complete();
}

void TaskCoreBase::ReportIfUnobserved() {
    if (!done || !error || observed || !detached || canceled) return;
    observed = true;
    auto* context = ResolveHandle(owner);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(e, context);
    } catch (...) {
        Log::Exception("Unknown failure in a task", context);
    }
}

} // namespace engine
