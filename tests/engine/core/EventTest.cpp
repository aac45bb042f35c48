/*
 * Checks a list of callbacks and the event type built on it. Handlers go in as object and method,
 * free function or callable, and each raise calls them in the order added, over a snapshot taken
 * when it starts. Most tests let handlers append letters to a trace and compare it with the
 * expected order. Others cover how a handler is identified for removal, exceptions, handlers whose
 * object has died, and changes from several threads. The last part checks, at compile time and at
 * run time, that only an event's owner can raise or clear it.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::HandlerList;
using engine::HandlerToken;

// Static lists are constant-initialized, so another file's static initializer may add to one safely.
[[maybe_unused]] constinit HandlerList<int> gListReadyBeforeMain;

// Free functions have no object to write to, so their trace is global and must be cleared before
// each case.
std::string gFreeTrace;

void FreeA() {
    gFreeTrace += 'A';
}
void FreeB() {
    gFreeTrace += 'B';
}

struct Recorder {
    std::string trace;
    void A() { trace += 'A'; }
    void B() { trace += 'B'; }
};

enum class Op { AddA, AddB, RemoveA, RemoveB, AssignA, Clear };

struct SequenceCase {
    const char* name;
    std::vector<Op> ops;
    // Each handler writes one letter, so the length of this string is also the expected handler
    // count.
    std::string expected; // the call order of one raise afterwards
};

// Applies the operations with A and B as member functions of `recorder`.
void ApplyMembers(HandlerList<>& list, Recorder& recorder, const std::vector<Op>& ops) {
    for (Op op : ops) {
        switch (op) {
        case Op::AddA:
            list.Add(&recorder, &Recorder::A);
            break;
        case Op::AddB:
            list.Add(&recorder, &Recorder::B);
            break;
        case Op::RemoveA:
            list.Remove(&recorder, &Recorder::A);
            break;
        case Op::RemoveB:
            list.Remove(&recorder, &Recorder::B);
            break;
        case Op::AssignA:
            // Assign drops whatever was there and leaves this one handler, so AddA, AddB, AddB,
            // AssignA raises as "A".
            list.Assign(&recorder, &Recorder::A);
            break;
        case Op::Clear:
            list.Clear();
            break;
        }
    }
}

// Applies the operations with A and B as free functions.
void ApplyFunctions(HandlerList<>& list, const std::vector<Op>& ops) {
    for (Op op : ops) {
        switch (op) {
        case Op::AddA:
            list.Add(&FreeA);
            break;
        case Op::AddB:
            list.Add(&FreeB);
            break;
        case Op::RemoveA:
            list.Remove(&FreeA);
            break;
        case Op::RemoveB:
            list.Remove(&FreeB);
            break;
        case Op::AssignA:
            list.Assign(&FreeA);
            break;
        case Op::Clear:
            list.Clear();
            break;
        }
    }
}

// Each sequence runs twice, with member functions and with free functions, as the two are matched
// differently on removal. Example: A, B, A with one removal of A gives "AB"; taking out the first
// copy instead would give "BA".
TEST(HandlerListTest, SequencesRunInAddOrderAndRemoveTheLatestCopy) {
    using enum Op;
    const std::vector<SequenceCase> cases = {
        {"empty list raises nothing", {}, ""},
        {"handlers run in the order added", {AddA, AddB}, "AB"},
        {"a handler added twice runs twice", {AddA, AddB, AddA}, "ABA"},
        {"removal takes out the latest copy", {AddA, AddB, AddA, RemoveA}, "AB"},
        {"removal of the only copy keeps the others in order", {AddA, AddB, AddB, RemoveA}, "BB"},
        {"removing an absent handler changes nothing", {AddA, RemoveB}, "A"},
        {"removing from an empty list does nothing", {RemoveA}, ""},
        {"every copy can be removed", {AddA, AddA, RemoveA, RemoveA, RemoveA}, ""},
        {"a handler added again goes to the end", {AddA, AddB, RemoveA, AddA}, "BA"},
        {"assign replaces every handler", {AddA, AddB, AddB, AssignA}, "A"},
        {"clear drops every handler", {AddA, AddB, Clear}, ""},
        {"a cleared list takes new handlers", {AddA, Clear, AddB}, "B"},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // A new list and recorder for each case, so no handler or letter carries over.
            HandlerList<> list;
            Recorder recorder;
            ApplyMembers(list, recorder, c.ops);
            list.Invoke();
            EXPECT_EQ(recorder.trace, c.expected) << "member functions";
            EXPECT_EQ(list.Count(), c.expected.size());
            EXPECT_EQ(list.Empty(), c.expected.empty());
        }
        {
            HandlerList<> list;
            gFreeTrace.clear();
            ApplyFunctions(list, c.ops);
            list.Invoke();
            EXPECT_EQ(gFreeTrace, c.expected) << "free functions";
            EXPECT_EQ(list.Count(), c.expected.size());
        }
    }
}

// Shared by the handlers of different kinds, so one string shows the order across all of them.
std::string gKindsTrace;

void FreeListener(int value, const std::string& text) {
    gKindsTrace += "free:" + std::to_string(value) + text + ' ';
}

struct Listener {
    std::string name;
    // Takes its text by value while the const method takes a reference; the list must accept both
    // for the same argument types.
    void Hear(int value, std::string text) { gKindsTrace += name + ':' + std::to_string(value) + text + ' '; }
    void Peek(int value, const std::string& text) const {
        gKindsTrace += "const " + name + ':' + std::to_string(value) + text + ' ';
    }
    // Has no object, so it is added like a free function.
    static void Shout(int value, std::string text) {
        gKindsTrace += "static:" + std::to_string(value) + text + ' ';
    }
};

struct DerivedListener : Listener {
    int extra = 0; // gives the derived class its own layout
};

TEST(HandlerListTest, EveryHandlerKindReceivesTheArguments) {
    gKindsTrace.clear();
    HandlerList<int, std::string> list;
    Listener member{"member"};
    const Listener constant{"view"};
    DerivedListener derived;
    derived.name = "base";
    std::string captured;

    list.Add(&member, &Listener::Hear);
    list.Add(&constant, &Listener::Peek);
    // The method belongs to the base class while the pointer is to the derived one; the call must
    // still reach the base part, whose name is "base".
    list.Add(&derived, &Listener::Hear);
    list.Add(&FreeListener);
    list.Add(&Listener::Shout);
    // Writes to its own string, so its call is missing from the shared trace and is checked
    // separately.
    list.Add([&captured](int value, const std::string& text) { captured += std::to_string(value) + text; });
    list.Add(std::function<void(int, std::string)>(
        [](int value, std::string text) { gKindsTrace += "function:" + std::to_string(value) + text; }));

    // Several handlers take the text by value. Each must get its own copy: if one were handed the
    // original to move from, the handlers after it could see an empty text.
    list.Invoke(7, "x");

    // There is no space at the end because the std::function handler, which runs last, adds none.
    EXPECT_EQ(gKindsTrace, "member:7x const view:7x base:7x free:7x static:7x function:7x");
    EXPECT_EQ(captured, "7x");
}

TEST(HandlerListTest, IdentityIsObjectAndMethodOrToken) {
    HandlerList<> members;
    Recorder first;
    Recorder second;
    members.Add(&first, &Recorder::A);
    members.Add(&second, &Recorder::A);
    members.Add(&first, &Recorder::B);
    members.Remove(&first, &Recorder::A);  // same method, other object stays
    members.Remove(&second, &Recorder::B); // same object, other method is absent
    // What is left is A on `second` and B on `first`, so each recorder hears exactly one call.
    members.Invoke();
    EXPECT_EQ(first.trace, "B");
    EXPECT_EQ(second.trace, "A");

    // Two adds of the very same lambda are two handlers; each token takes out its own copy.
    HandlerList<> lambdas;
    std::string trace;
    auto one = [&trace] { trace += '1'; };
    const HandlerToken firstOne = lambdas.Add(one);
    const HandlerToken two = lambdas.Add([&trace] { trace += '2'; });
    const HandlerToken secondOne = lambdas.Add(one);
    EXPECT_NE(firstOne, secondOne);
    // Takes out the earlier of two equal lambdas. The trace is then "21"; removal of the latest
    // copy, as for methods, would give "12".
    lambdas.Remove(firstOne);
    lambdas.Invoke();
    EXPECT_EQ(trace, "21");

    lambdas.Remove(firstOne); // already gone
    HandlerList<> other;
    const HandlerToken foreign = other.Add([] {});
    lambdas.Remove(foreign); // a token names its handler in its own list only
    // An empty token matches no handler, so the count stays at two.
    lambdas.Remove(HandlerToken{});
    EXPECT_EQ(lambdas.Count(), 2u);
    lambdas.Remove(two);
    lambdas.Remove(secondOne);
    EXPECT_TRUE(lambdas.Empty());
}

// The first raise calls S, K and V although S removes itself and K removes V. That leaves K and
// the added C, hence "KC" on the second raise.
TEST(HandlerListTest, RaiseWalksTheSnapshotTakenAtItsStart) {
    HandlerList<> list;
    std::string trace;
    HandlerToken self;
    HandlerToken victim;
    // The lambda captures `self` by reference because the token exists only once Add has returned;
    // it is read when the handler runs.
    self = list.Add([&] {
        trace += 'S';
        // The handler still uses its captures after this line, so the raise in progress has to
        // keep a removed handler alive until it returns.
        list.Remove(self);
        list.Add([&trace] { trace += 'C'; });
    });
    list.Add([&] {
        trace += 'K';
        list.Remove(victim);
    });
    victim = list.Add([&trace] { trace += 'V'; });

    list.Invoke();
    EXPECT_EQ(trace, "SKV") << "the raise in progress still reaches the removed handler, not the added one";

    trace.clear();
    list.Invoke();
    EXPECT_EQ(trace, "KC");
}

TEST(HandlerListTest, ThrowingHandlerStopsTheRaiseAndReachesTheRaiser) {
    HandlerList<int> list;
    std::string trace;
    list.Add([&trace](int) { trace += 'A'; });
    list.Add([&trace](int value) {
        trace += 'T';
        throw std::runtime_error("tap " + std::to_string(value));
    });
    list.Add([&trace](int) { trace += 'B'; });

    try {
        list.Invoke(3);
        // Reached only if Invoke returns normally; without it, a swallowed exception would go
        // unnoticed here.
        ADD_FAILURE() << "the exception did not reach the raiser";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "tap 3");
    }
    // B comes after the throwing handler and is not called.
    EXPECT_EQ(trace, "AT");
    EXPECT_EQ(list.Count(), 3u) << "a failure leaves the list as it was";
}

// An engine object whose handler writes through a stored pointer. Calling it after its death would
// read freed memory, so the list must check the object's id before the call.
class Probe : public engine::EngineObject {
public:
    Probe(std::string* trace, char mark) : _trace(trace), _mark(mark), _name(1, mark) {}
    const std::string& Name() const override { return _name; }
    void Hear() { *_trace += _mark; }

private:
    std::string* _trace;
    char _mark;
    std::string _name;
};

TEST(HandlerListTest, HandlerOfAGoneEngineObjectIsSkippedAndPruned) {
    std::string trace;
    HandlerList<> list;
    // Made with new so the test decides when it dies, while its two handlers are still in the
    // list.
    auto* gone = new Probe(&trace, 'G');
    Probe stays(&trace, 'S');
    list.Add(gone, &Probe::Hear);
    list.Add(&stays, &Probe::Hear);
    list.Add(gone, &Probe::Hear);
    // Read while the object is alive, for the comparison with the object made after it.
    const std::uint32_t goneSlot = gone->Id().slot;
    delete gone;
    // The freed slot is taken again with a newer generation; the old handlers must still not run.
    Probe reuser(&trace, 'R');
    // The check on generations means something only if the slot really was reused, so the test
    // stops here when it was not.
    ASSERT_EQ(reuser.Id().slot, goneSlot);

    list.Invoke();
    EXPECT_EQ(trace, "S");
    // The raise drops both handlers of the dead object, one on each side of the living one, and 3
    // becomes 1.
    EXPECT_EQ(list.Count(), 1u);

    // An object destroyed by an earlier handler of the same raise is skipped too.
    trace.clear();
    HandlerList<> sameRaise;
    auto* victim = new Probe(&trace, 'V');
    // The object is alive when the raise takes its snapshot and dead by the second handler, so
    // life has to be checked just before each call, not once at the start.
    sameRaise.Add([&victim] { delete victim; });
    sameRaise.Add(victim, &Probe::Hear);
    sameRaise.Invoke();
    EXPECT_EQ(trace, "");
    // The dead handler is gone by the time Invoke returns; the lambda that deleted the object
    // remains.
    EXPECT_EQ(sameRaise.Count(), 1u);
}

struct Counter {
    std::atomic<int> calls{0};
    // Relaxed order is enough: only the totals matter, and they are read after the threads have
    // been joined.
    void Hear(int) { calls.fetch_add(1, std::memory_order_relaxed); }
};

TEST(HandlerListTest, ConcurrentAddAndRemoveKeepEveryChange) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 100;
    HandlerList<int> list;
    Counter shared;
    std::atomic<int> tokenCalls{0};
    // Set to the full number before any thread starts, so the raising loop cannot end before they
    // have all finished their changes.
    std::atomic<int> running{kThreads};

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            std::vector<HandlerToken> tokens;
            for (int i = 0; i < kPerThread; ++i)
                tokens.push_back(
                    list.Add([&tokenCalls](int) { tokenCalls.fetch_add(1, std::memory_order_relaxed); }));
            for (int i = 0; i < kPerThread; i += 2)
                list.Remove(tokens[static_cast<std::size_t>(i)]);
            // Every remove follows this thread's own add, so the pairs cancel whatever the interleaving.
            for (int i = 0; i < kPerThread; ++i) {
                list.Add(&shared, &Counter::Hear);
                // Removal goes by object and method, so it may take out the equal copy of another
                // thread. The sum still comes out at zero, because each remove has an add before
                // it.
                list.Remove(&shared, &Counter::Hear);
            }
            running.fetch_sub(1);
        });
    }
    // Raises keep walking snapshots while the other threads swap the list under them.
    while (running.load() > 0)
        list.Invoke(0);
    for (std::thread& thread : threads)
        thread.join();

    // 8 threads with 50 handlers left each make 400. A change lost when two threads swap the list
    // at once would show as a different number.
    EXPECT_EQ(list.Count(), static_cast<std::size_t>(kThreads * kPerThread / 2));
    // The raises made during the changes left counts that depend on timing, so both counters start
    // again before the one raise that is checked.
    tokenCalls = 0;
    shared.calls = 0;
    list.Invoke(0);
    EXPECT_EQ(tokenCalls.load(), kThreads * kPerThread / 2);
    EXPECT_EQ(shared.calls.load(), 0);
}

// An owner in the shape the game's channel classes have.
struct TapEvents {
    // The first type argument names the owner, which alone may raise, clear or assign; bool is
    // what handlers receive. Being static, the event keeps its handlers from one test to the next
    // unless it is cleared.
    static inline engine::Event<TapEvents, bool> OnTap;
    static void RaiseTap(bool isLeft) { OnTap.Raise(isLeft); }
    static void Reset() { OnTap.Clear(); }
};

// True if the call compiles from outside the owner. Access counts as part of the requirement, so a
// private member makes the concept false instead of breaking the build.
template <class L>
concept OutsideCanRaise = requires(L& list) {
    list.Raise(true);
};
template <class L>
concept OutsideCanInvoke = requires(L& list) {
    list.Invoke(true);
};
template <class L>
concept OutsideCanClear = requires(L& list) {
    list.Clear();
};
template <class L>
concept OutsideCanAssign = requires(L& list) {
    list.Assign([](bool) {});
};
template <class L>
concept OutsideCanAdd = requires(L& list) {
    list.Add([](bool) {});
};

using TapEvent = decltype(TapEvents::OnTap);
static_assert(OutsideCanAdd<TapEvent>);
static_assert(!OutsideCanRaise<TapEvent> && !OutsideCanInvoke<TapEvent>);
static_assert(!OutsideCanClear<TapEvent> && !OutsideCanAssign<TapEvent>);
// The same calls do compile on a plain HandlerList, so the refusals above come from the event's
// access rules and not from a badly formed call.
static_assert(OutsideCanInvoke<HandlerList<bool>> && OutsideCanClear<HandlerList<bool>> &&
              OutsideCanAssign<HandlerList<bool>>);

// The first raise writes "L+". With the token's handler gone, the second adds only "+", giving
// "L++".
TEST(EventTest, OnlyTheOwnerRaisesAndClears) {
    std::string trace;
    const HandlerToken token = TapEvents::OnTap.Add([&trace](bool isLeft) { trace += isLeft ? 'L' : 'R'; });
    TapEvents::OnTap.Add([&trace](bool) { trace += '+'; });
    TapEvents::RaiseTap(true);
    TapEvents::OnTap.Remove(token);
    TapEvents::RaiseTap(false);
    EXPECT_EQ(trace, "L++");
    EXPECT_EQ(TapEvents::OnTap.Count(), 1u);

    // Needed for more than the check: the remaining handler refers to the local `trace`, and the
    // static event would carry it past the end of this test.
    TapEvents::Reset();
    EXPECT_TRUE(TapEvents::OnTap.Empty());
    TapEvents::RaiseTap(true);
    EXPECT_EQ(trace, "L++");
}

} // namespace
