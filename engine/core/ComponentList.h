#pragma once
// The list a system keeps of the components it steps or draws. A component joins in its enable
// step and leaves in its disable step, so the system never walks the scene tree or casts
// components to find its own. Main thread only; the list holds plain pointers, which is safe
// because a component always leaves before it is freed (its disable step runs first).
//
// A pass over the list tolerates what the visited components do: one that leaves is skipped
// from then on (its slot is emptied, and the list closes the gaps once no pass is running), one
// that joins is visited from the next pass on, and one that leaves and joins again in the same
// pass is visited at most once. Steady use allocates nothing once the list has grown.
//
//     ComponentList<Camera> cameras;
//     cameras.Add(camera);                       // in Camera's enable step
//     cameras.ForEach([](Camera& c) { ... });   // in the system's frame pass
//     cameras.Remove(camera);                    // in Camera's disable step

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T> class ComponentList {
public:
    // Adds an item at the end (an item already on the list stays where it is).
    void Add(T& item) {
        if (Contains(item)) return;
        _items.push_back(&item);
        ++_count;
    }

    // Takes an item out (one not on the list is ignored); the others keep their order.
    void Remove(T& item) {
        // Recently added items tend to leave first (pools, short effects), so search from the back.
        const auto it = std::find(_items.rbegin(), _items.rend(), &item);
        if (it == _items.rend()) return;
        --_count;
        if (_passes > 0) {
            *it = nullptr;
            _holes = true;
        } else {
            _items.erase(std::next(it).base());
        }
    }

    // True when the item is on the list.
    bool Contains(const T& item) const {
        return std::find(_items.begin(), _items.end(), &item) != _items.end();
    }

    // The number of items on the list.
    std::size_t Size() const { return _count; }
    // True when nothing is on the list.
    bool Empty() const { return _count == 0; }

    // Calls visit(T&) for each item in the order they joined.
    template <class F> void ForEach(F&& visit) {
        const std::size_t end = _items.size(); // items joining now wait for the next pass
        ++_passes;
        struct PassEnd {
            ComponentList& list;
            ~PassEnd() {
                if (--list._passes == 0) list.Compact();
            }
        } passEnd{*this};
        for (std::size_t i = 0; i < end; ++i)
            if (T* item = _items[i]) visit(*item);
    }

    // The item that beats(item, best) prefers over every other (ties: the earliest), or null.
    template <class F> T* Best(F&& beats) {
        T* best = nullptr;
        for (T* item : _items)
            if (item && (!best || beats(*item, *best))) best = item;
        return best;
    }

private:
    void Compact() {
        if (!_holes) return;
        std::erase(_items, nullptr);
        _holes = false;
    }

    std::vector<T*> _items; // in joining order; null where an item left during a pass
    std::size_t _count = 0;
    int _passes = 0;
    bool _holes = false;
};

} // namespace engine
