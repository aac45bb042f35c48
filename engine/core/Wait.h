#pragma once
// The wait objects that timed routines and tasks suspend on, and the cancellation token.
// A wait object is a small value: components keep and reuse them without allocating.

#include "engine/core/Object.h"

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

// What a suspended coroutine waits for.
enum class WaitKind : std::uint8_t {
    NextFrame,   // the next frame's routine pass
    Seconds,     // scaled seconds (stop while the time scale is 0)
    RealSeconds, // real seconds (run on during a pause)
    EndOfFrame,  // the end-of-frame pass after rendering
    Until,       // a condition becoming true
    While,       // a condition becoming false
};

struct CancelState {
    std::atomic<bool> cancelled{false};
};

// Thrown into a task whose wait was cancelled through its token, or whose awaited task was cancelled.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("The task was canceled.") {}
};

// Read side of a cancellation: waits given a token end early when it is cancelled.
class CancelToken {
public:
    CancelToken() = default;
    explicit CancelToken(std::shared_ptr<CancelState> state) : _state(std::move(state)) {}
    // True once the source was cancelled.
    bool Cancelled() const { return _state && _state->cancelled.load(); }
    // Throws TaskCanceled when cancelled.
    void ThrowIfCancelled() const {
        if (Cancelled()) throw TaskCanceled();
    }
    // The shared state, or null for a token that can never be cancelled.
    const std::shared_ptr<CancelState>& State() const { return _state; }

private:
    std::shared_ptr<CancelState> _state;
};

// Write side of a cancellation.
class CancelSource {
public:
    CancelSource() : _state(std::make_shared<CancelState>()) {}
    // Cancels every wait and task holding one of its tokens.
    void Cancel() { _state->cancelled.store(true); }
    // True once cancelled.
    bool Cancelled() const { return _state->cancelled.load(); }
    // A token to hand to waits.
    CancelToken Token() const { return CancelToken(_state); }

private:
    std::shared_ptr<CancelState> _state;
};

// Everything the scheduler needs to know about one wait.
struct WaitSpec {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<CancelState> cancel;
};

// Common awaiter shape: hands the spec to the promise, which parks the coroutine.
struct WaitAwaiter {
    WaitSpec spec;

    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> handle) {
        handle.promise().Park(handle, spec);
    }
    void await_resume() const {
        if (spec.cancel && spec.cancel->cancelled.load()) throw TaskCanceled();
    }
};

// Resume in the next frame's routine pass.
inline WaitAwaiter NextFrame() { return {WaitSpec{WaitKind::NextFrame, 0.0, {}, {}}}; }
// Resume at the end of the frame, after rendering; a wait made during that pass resumes a frame later.
inline WaitAwaiter EndOfFrame() { return {WaitSpec{WaitKind::EndOfFrame, 0.0, {}, {}}}; }
// Resume after scaled seconds (0 means one frame).
inline WaitAwaiter WaitSeconds(double seconds) { return {WaitSpec{WaitKind::Seconds, seconds, {}, {}}}; }
// Resume after real seconds; a cancelled token ends the wait early with TaskCanceled.
inline WaitAwaiter WaitRealSeconds(double seconds, CancelToken token = {}) {
    return {WaitSpec{WaitKind::RealSeconds, seconds, {}, token.State()}};
}
// Task delay in milliseconds of real time.
inline WaitAwaiter Delay(int milliseconds, CancelToken token = {}) {
    return WaitRealSeconds(milliseconds / 1000.0, std::move(token));
}
// Resume once the condition holds (checked once per frame, from the next frame on).
inline WaitAwaiter WaitUntil(std::function<bool()> condition, CancelToken token = {}) {
    return {WaitSpec{WaitKind::Until, 0.0, std::move(condition), token.State()}};
}
// Resume once the condition stops holding.
inline WaitAwaiter WaitWhile(std::function<bool()> condition, CancelToken token = {}) {
    return {WaitSpec{WaitKind::While, 0.0, std::move(condition), token.State()}};
}

// g++ 12 keeps a lambda made inside a co_await expression twice in the coroutine frame (a bitwise
// copy) and destroys both, so whatever such a lambda captures by value that owns something (a
// shared_ptr, a string, a function) is released twice: a capture freed while a list still holds
// it, a crash at exit. A condition that owns state is therefore refused as a temporary; name it
// first and pass the name, which copies it once:
//   auto done = [capture] { return capture->Done(); };
//   co_await engine::WaitUntil(done);
// Lambdas that capture by reference, `this`, pointers or numbers are unaffected and pass as before.
template <class Condition>
concept OwningTemporaryCondition =
    !std::is_lvalue_reference_v<Condition> && !std::is_trivially_destructible_v<std::decay_t<Condition>> &&
    !std::is_same_v<std::decay_t<Condition>, std::function<bool()>>;

template <OwningTemporaryCondition Condition> WaitAwaiter WaitUntil(Condition&&, CancelToken = {}) = delete;
template <OwningTemporaryCondition Condition> WaitAwaiter WaitWhile(Condition&&, CancelToken = {}) = delete;

// The component whose step, routine or task the engine is running now, or an empty id.
HandleId CurrentOwner();

// Sets the current owner for a scope and restores the previous one after.
class OwnerScope {
public:
    explicit OwnerScope(HandleId owner);
    ~OwnerScope();
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

private:
    HandleId _previous;
};

} // namespace engine
