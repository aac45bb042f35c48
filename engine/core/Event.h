#pragma once
// Handler lists: the multicast callbacks the game's systems talk through.
// HandlerList is an open list (anyone may add, remove, assign, clear or invoke it); Event lets
// outside code only add and remove, and only its Owner raises it. Both share one core whose
// handler vector is immutable and replaced whole on every change, so a raise walks a snapshot
// that nothing can change under it, and adds and removes are safe from any thread.

#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Names a callable handler (lambda, std::function) so that it can be removed later; 0 names none.
struct HandlerToken {
    std::uint64_t value = 0;

    explicit operator bool() const { return value != 0; }
    bool operator==(const HandlerToken&) const = default;
};

namespace detail {

// How an argument reaches each handler: scalars by value, references as declared, the rest by const
// reference (one raise feeds several handlers, so none of them may take the argument over).
template <class A>
using HandlerParam = std::conditional_t<std::is_reference_v<A> || std::is_scalar_v<A>, A, const A&>;

// What Remove compares: the object and the member-function bytes, the function pointer, or the token.
struct HandlerKey {
    enum class Kind : std::uint8_t { Member, Function, Token };
    // Room for any member-function pointer of the Itanium ABI (function + this adjustment).
    static constexpr std::size_t kBytes = 2 * sizeof(void*);

    Kind kind = Kind::Token;
    const void* object = nullptr;
    alignas(void*) unsigned char bytes[kBytes] = {};

    bool operator==(const HandlerKey&) const = default;
};

// One stored handler. The thunk's real type is the owning list's Thunk; it is stored erased so that
// the vector and all its edits need no template.
struct HandlerEntry {
    HandlerKey key;
    void (*thunk)() = nullptr;
    HandleId owner;                 // the bound engine object; generation 0 when not bound to one
    std::shared_ptr<void> callable; // the callable of a token handler, shared by every snapshot

    // False once the bound engine object is gone (its slot generation moved on).
    bool Alive() const { return owner.generation == 0 || ResolveHandle(owner) != nullptr; }
};

using HandlerVector = std::vector<HandlerEntry>;
using HandlerSnapshot = std::shared_ptr<const HandlerVector>;

// The argument-independent half of every handler list: the copy-on-write vector and its edits.
class HandlerListCore {
public:
    constexpr HandlerListCore() = default;
    HandlerListCore(const HandlerListCore&) = delete;
    HandlerListCore& operator=(const HandlerListCore&) = delete;

    // True when no handler is stored (handlers of gone objects count until the next raise prunes them).
    bool Empty() const { return Snapshot() == nullptr; }
    // Number of stored handlers, copies included.
    std::size_t Count() const;

protected:
    // The current handler vector, or null when the list is empty.
    HandlerSnapshot Snapshot() const {
        std::lock_guard guard(_lock);
        return _handlers;
    }
    // Appends a handler.
    void Append(HandlerEntry entry);
    // Takes out the most recently added handler with this identity; does nothing when there is none.
    void RemoveLast(const HandlerKey& key);
    // Replaces every handler with this one.
    void Replace(HandlerEntry entry);
    // Drops every handler.
    void RemoveAll();
    // Drops the handlers whose engine object is gone.
    void Prune();
    // A token no other handler of the process has.
    static HandlerToken NextToken();

private:
    template <class Build> void Update(Build&& build);
    bool CompareAndSwap(HandlerSnapshot& expected, HandlerSnapshot& desired);
    void Exchange(HandlerSnapshot desired);

    // A mutex rather than std::atomic<std::shared_ptr>: libstdc++ 12's atomic load releases its
    // internal lock with relaxed order, which ThreadSanitizer reports as a race with the next swap.
    mutable std::mutex _lock;
    HandlerSnapshot _handlers;
};

// A member function callable on T* with the list's arguments.
template <class M, class T, class... Args>
concept MemberHandlerOf =
    std::is_member_function_pointer_v<M> && std::is_invocable_v<M, T*, HandlerParam<Args>...>;

// Any other callable object; pointers go to the function and member overloads, which keep identity.
template <class F, class... Args>
concept CallableHandlerOf =
    !std::is_pointer_v<std::decay_t<F>> && !std::is_member_pointer_v<std::decay_t<F>> &&
    !std::is_same_v<std::decay_t<F>, HandlerToken> &&
    std::is_invocable_v<std::decay_t<F>&, HandlerParam<Args>...>;

} // namespace detail

// An open handler list: any code may add, remove, assign, clear or invoke it.
template <class... Args> class HandlerList : private detail::HandlerListCore {
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "a raise reaches several handlers; no && arguments");

public:
    constexpr HandlerList() = default;

    // Adds object->method; identity is (object, method). Bound to the object's handle when T is an
    // engine object, so the handler stops running once the object is gone.
    template <class T, class M>
    requires detail::MemberHandlerOf<M, T, Args...>
    void Add(T* object, M method) {
        if (object) Append(MemberEntry(object, method));
    }
    // Removes the most recent copy of object->method.
    template <class T, class M>
    requires detail::MemberHandlerOf<M, T, Args...>
    void Remove(T* object, M method) { RemoveLast(MemberKey(object, method)); }
    // Adds a free or static function; identity is the function pointer.
    template <class... P>
    requires std::is_invocable_v<void (*)(P...), detail::HandlerParam<Args>...>
    void Add(void (*function)(P...)) {
        if (function) Append(FunctionEntry(function));
    }
    // Removes the most recent copy of a free or static function.
    template <class... P>
    requires std::is_invocable_v<void (*)(P...), detail::HandlerParam<Args>...>
    void Remove(void (*function)(P...)) { RemoveLast(FunctionKey(function)); }
    // Adds any callable; the returned token is its identity.
    template <class F>
    requires detail::CallableHandlerOf<F, Args...> HandlerToken Add(F&& callable) {
        const HandlerToken token = NextToken();
        Append(CallableEntry(std::forward<F>(callable), token));
        return token;
    }
    // Removes the callable added under this token.
    void Remove(HandlerToken token) { RemoveLast(TokenKey(token)); }

    // Replaces every handler with object->method.
    template <class T, class M>
    requires detail::MemberHandlerOf<M, T, Args...>
    void Assign(T* object, M method) {
        if (object)
            Replace(MemberEntry(object, method));
        else
            RemoveAll();
    }
    // Replaces every handler with a free or static function.
    template <class... P>
    requires std::is_invocable_v<void (*)(P...), detail::HandlerParam<Args>...>
    void Assign(void (*function)(P...)) {
        if (function)
            Replace(FunctionEntry(function));
        else
            RemoveAll();
    }
    // Replaces every handler with a callable; returns its token.
    template <class F>
    requires detail::CallableHandlerOf<F, Args...> HandlerToken Assign(F&& callable) {
        const HandlerToken token = NextToken();
        Replace(CallableEntry(std::forward<F>(callable), token));
        return token;
    }
    // Drops every handler.
    void Clear() { RemoveAll(); }

    // Runs the handlers of the current snapshot in order; a throwing handler ends the raise and the
    // exception reaches the caller. Handlers of gone engine objects are skipped, then pruned.
    void Invoke(detail::HandlerParam<Args>... args) {
        const detail::HandlerSnapshot snapshot = Snapshot();
        if (!snapshot) return;
        bool stale = false;
        for (const detail::HandlerEntry& entry : *snapshot) {
            if (!entry.Alive()) {
                stale = true;
                continue;
            }
            reinterpret_cast<Thunk>(entry.thunk)(entry, args...);
        }
        if (stale) Prune();
    }

    using HandlerListCore::Count;
    using HandlerListCore::Empty;

private:
    using Thunk = void (*)(const detail::HandlerEntry&, detail::HandlerParam<Args>...);
    using Key = detail::HandlerKey;
    using Entry = detail::HandlerEntry;

    template <class T, class M> static Key MemberKey(T* object, M method) {
        static_assert(sizeof(M) <= Key::kBytes, "member-function pointer wider than the handler key");
        Key key;
        key.kind = Key::Kind::Member;
        key.object = object;
        std::memcpy(key.bytes, &method, sizeof(M));
        return key;
    }
    template <class... P> static Key FunctionKey(void (*function)(P...)) {
        Key key;
        key.kind = Key::Kind::Function;
        std::memcpy(key.bytes, &function, sizeof(function));
        return key;
    }
    static Key TokenKey(HandlerToken token) {
        Key key;
        key.kind = Key::Kind::Token;
        std::memcpy(key.bytes, &token.value, sizeof(token.value));
        return key;
    }

    template <class T, class M>
    static void CallMember(const Entry& entry, detail::HandlerParam<Args>... args) {
        M method;
        std::memcpy(&method, entry.key.bytes, sizeof(M));
        (static_cast<T*>(const_cast<void*>(entry.key.object))->*method)(args...);
    }
    template <class... P> static void CallFunction(const Entry& entry, detail::HandlerParam<Args>... args) {
        void (*function)(P...);
        std::memcpy(&function, entry.key.bytes, sizeof(function));
        function(args...);
    }
    template <class F> static void CallCallable(const Entry& entry, detail::HandlerParam<Args>... args) {
        (*static_cast<F*>(entry.callable.get()))(args...);
    }

    template <class T, class M> static Entry MemberEntry(T* object, M method) {
        Entry entry;
        entry.key = MemberKey(object, method);
        entry.thunk = reinterpret_cast<void (*)()>(static_cast<Thunk>(&CallMember<T, M>));
        if constexpr (std::is_base_of_v<EngineObject, std::remove_cv_t<T>>) entry.owner = object->Id();
        return entry;
    }
    template <class... P> static Entry FunctionEntry(void (*function)(P...)) {
        Entry entry;
        entry.key = FunctionKey(function);
        entry.thunk = reinterpret_cast<void (*)()>(static_cast<Thunk>(&CallFunction<P...>));
        return entry;
    }
    template <class F> static Entry CallableEntry(F&& callable, HandlerToken token) {
        using Stored = std::decay_t<F>;
        Entry entry;
        entry.key = TokenKey(token);
        entry.thunk = reinterpret_cast<void (*)()>(static_cast<Thunk>(&CallCallable<Stored>));
        entry.callable = std::make_shared<Stored>(std::forward<F>(callable));
        return entry;
    }
};

// An event: outside code may only add and remove handlers; only Owner raises or clears it.
template <class Owner, class... Args> class Event : private HandlerList<Args...> {
    using List = HandlerList<Args...>;

public:
    constexpr Event() = default;

    using List::Add;
    using List::Count;
    using List::Empty;
    using List::Remove;

private:
    friend Owner;

    // Runs the handlers, as HandlerList::Invoke does.
    void Raise(detail::HandlerParam<Args>... args) { List::Invoke(args...); }
    using List::Clear;
};

} // namespace engine
