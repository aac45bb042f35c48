#pragma once
// Timed routines: coroutines owned by a component and resumed by the world's frame loop, on the
// main thread. A routine lives until its body ends or it is stopped: by its handle, by its
// owner's StopAllRoutines, when the owner's object is deactivated or when the owner is
// destroyed. Disabling the owner does not stop it.
//   engine::Routine Fade() { while (a < 1) { a += dt; co_await engine::NextFrame(); } }
//   StartRoutine(Fade());            // owned by this component
//   other.StartRoutine(Fade());      // owned by `other`, stops with it
// A routine runs at once, inside the caller, up to its first wait.
// Two ways to wait for another routine:
//   co_await Inner();                // runs Inner nested: it is part of this routine, on the same
//                                    // owner, and stopping this routine stops it, at any depth
//   co_await handle;                 // waits for a routine started on its own (at once when it has
//                                    // ended); stopping the waiter leaves that one running
// Either way the waiter goes on in the same frame as the other one ends.

#include "engine/core/BlockPool.h"
#include "engine/core/Wait.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Component;

// Identifies a started routine; stale once the routine has ended or was stopped.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return slot != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Waits for another routine's end.
struct RoutineAwaiter {
    RoutineHandle target;

    bool await_ready() const noexcept;
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> handle) {
        handle.promise().ParkOnRoutine(handle, target);
    }
    void await_resume() const noexcept {}
};

// The coroutine type of a timed routine.
class Routine {
public:
    struct promise_type : PooledStorage {
        RoutineHandle self;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // Parks this routine on a wait object.
        void Park(std::coroutine_handle<> handle, const WaitSpec& spec);
        // Parks this routine until another routine ends.
        void ParkOnRoutine(std::coroutine_handle<> handle, RoutineHandle target);
        // Runs a routine nested in this one; false when this one goes on at once.
        bool RunNested(Routine routine);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // True when this object still holds a coroutine that was not started.
    bool Valid() const { return static_cast<bool>(_handle); }
    // Gives up ownership of the coroutine (the scheduler takes it).
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

    // Runs this routine nested in the awaiting one and waits for its end.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

// Starts the nested routine when the awaiting one suspends, so the promise names its caller.
struct Routine::NestedAwaiter {
    Routine routine;

    bool await_ready() const noexcept { return !routine.Valid(); }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> handle) {
        return handle.promise().RunNested(std::move(routine));
    }
    void await_resume() const noexcept {}
};

inline Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this)}; }

inline RoutineAwaiter operator co_await(RoutineHandle handle) { return RoutineAwaiter{handle}; }

} // namespace engine
