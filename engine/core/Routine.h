#pragma once
// Timed routines: coroutines owned by a component and resumed by the world's frame loop.
//   engine::Routine Fade() { while (a < 1) { a += dt; co_await engine::NextFrame(); } }
//   StartRoutine(Fade());
// A routine runs at once, inside the caller, up to its first wait. `co_await OtherRoutine()`
// starts the other routine on the same owner and waits for its end; `co_await handle` waits
// for a routine that is already running (at once when it has ended).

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
    struct promise_type {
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

    // Starts this routine on the awaiting routine's owner and waits for its end.
    RoutineAwaiter operator co_await() &&;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

inline RoutineAwaiter operator co_await(RoutineHandle handle) { return RoutineAwaiter{handle}; }

} // namespace engine
