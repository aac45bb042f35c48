#pragma once
// A first-in, first-out queue that keeps its room: items live in a ring of slots that grows when
// full and never shrinks, so a queue that is filled and drained all through a run (pooled bonus
// copies, queued light blends) stops touching the heap once it has grown. A standard deque hands
// a chunk back whenever its front crosses one and takes a new one at its back.
//
// A slot keeps what its last item left in it until it is reused: Slot() hands the next one out
// for the caller to overwrite, so an item whose fields own storage (a string) can reuse it.

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

template <class T> class RingQueue {
public:
    template <class Q, class V> class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = V*;
        using reference = V&;

        Iter() = default;
        Iter(Q* queue, std::size_t index) : _queue(queue), _index(index) {}
        reference operator*() const { return (*_queue)[_index]; }
        pointer operator->() const { return &(*_queue)[_index]; }
        Iter& operator++() {
            ++_index;
            return *this;
        }
        Iter operator++(int) {
            Iter before = *this;
            ++_index;
            return before;
        }
        bool operator==(const Iter& other) const { return _index == other._index; }

    private:
        Q* _queue = nullptr;
        std::size_t _index = 0;
    };
    using iterator = Iter<RingQueue, T>;
    using const_iterator = Iter<const RingQueue, const T>;

    bool empty() const { return _count == 0; }
    std::size_t size() const { return _count; }

    // The item `index` places behind the front.
    T& operator[](std::size_t index) { return _slots[(_head + index) % _slots.size()]; }
    const T& operator[](std::size_t index) const { return _slots[(_head + index) % _slots.size()]; }
    T& front() { return _slots[_head]; }
    const T& front() const { return _slots[_head]; }
    T& back() { return (*this)[_count - 1]; }
    const T& back() const { return (*this)[_count - 1]; }

    // The slot behind the back, now part of the queue; it holds whatever was there before.
    T& Slot() {
        if (_count == _slots.size()) Grow();
        T& slot = _slots[(_head + _count) % _slots.size()];
        ++_count;
        return slot;
    }
    void push_back(T item) { Slot() = std::move(item); }
    template <class... Args> void emplace_back(Args&&... args) { Slot() = T(std::forward<Args>(args)...); }

    // Leaves the front slot to be reused.
    void pop_front() {
        _head = (_head + 1) % _slots.size();
        --_count;
    }
    void clear() {
        _head = 0;
        _count = 0;
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, _count}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, _count}; }

private:
    void Grow() {
        std::vector<T> slots(_slots.empty() ? 4 : _slots.size() * 2);
        for (std::size_t i = 0; i < _count; ++i)
            slots[i] = std::move((*this)[i]);
        _slots = std::move(slots);
        _head = 0;
    }

    std::vector<T> _slots;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

} // namespace engine
