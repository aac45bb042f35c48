#include "engine/core/Event.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace engine::detail {

std::size_t HandlerListCore::Count() const {
    const HandlerSnapshot snapshot = Snapshot();
    return snapshot ? snapshot->size() : 0;
}

// Builds the next vector from the current one outside the lock and publishes it only if nobody
// changed the list meanwhile; otherwise builds again from the newer vector. `build` returns false
// when the edit changes nothing, which then allocates nothing.
template <class Build> void HandlerListCore::Update(Build&& build) {
    static const HandlerVector none;
    HandlerSnapshot current = Snapshot();
    for (;;) {
        HandlerVector next;
        if (!build(current ? *current : none, next)) return;
        // An empty list is stored as null, so that Empty and a raise of it touch no vector.
        HandlerSnapshot desired =
            next.empty() ? nullptr : std::make_shared<const HandlerVector>(std::move(next));
        if (CompareAndSwap(current, desired)) return;
    }
}

bool HandlerListCore::CompareAndSwap(HandlerSnapshot& expected, HandlerSnapshot& desired) {
    HandlerSnapshot newer;
    {
        std::lock_guard guard(_lock);
        // Comparing addresses is safe from reuse: `expected` keeps its vector alive.
        if (_handlers == expected) {
            // The old vector leaves in `desired` and dies outside the lock: a handler's captures may
            // touch this list from their destructors.
            _handlers.swap(desired);
            return true;
        }
        newer = _handlers;
    }
    expected = std::move(newer);
    return false;
}

void HandlerListCore::Exchange(HandlerSnapshot desired) {
    {
        std::lock_guard guard(_lock);
        _handlers.swap(desired);
    }
}

void HandlerListCore::Append(HandlerEntry entry) {
    Update([&entry](const HandlerVector& current, HandlerVector& next) {
        next.reserve(current.size() + 1);
        next.insert(next.end(), current.begin(), current.end());
        next.push_back(entry);
        return true;
    });
}

void HandlerListCore::RemoveLast(const HandlerKey& key) {
    Update([&key](const HandlerVector& current, HandlerVector& next) {
        const auto last = std::find_if(current.rbegin(), current.rend(),
                                       [&key](const HandlerEntry& e) { return e.key == key; });
        if (last == current.rend()) return false;
        const auto index = static_cast<std::size_t>(current.rend() - last) - 1;
        next.reserve(current.size() - 1);
        next.insert(next.end(), current.begin(), current.begin() + static_cast<std::ptrdiff_t>(index));
        next.insert(next.end(), current.begin() + static_cast<std::ptrdiff_t>(index) + 1, current.end());
        return true;
    });
}

void HandlerListCore::Replace(HandlerEntry entry) {
    Exchange(std::make_shared<const HandlerVector>(HandlerVector{std::move(entry)}));
}

void HandlerListCore::RemoveAll() {
    Exchange(nullptr);
}

void HandlerListCore::Prune() {
    Update([](const HandlerVector& current, HandlerVector& next) {
        std::copy_if(current.begin(), current.end(), std::back_inserter(next),
                     [](const HandlerEntry& e) { return e.Alive(); });
        return next.size() != current.size();
    });
}

HandlerToken HandlerListCore::NextToken() {
    static std::atomic<std::uint64_t> next{1};
    return HandlerToken{next.fetch_add(1, std::memory_order_relaxed)};
}

} // namespace engine::detail
