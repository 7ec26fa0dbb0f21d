#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sawline {

// A queue that keeps its storage, so that a steady flow of items allocates nothing. Index 0 is the oldest item.
template<class T>
class RingQueue {
public:
    explicit RingQueue(size_t capacity = 0) : slots(capacity) {}

    size_t Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    const T& operator[](size_t index) const { return slots[SlotOf(index)]; }

    void Enqueue(T item)
    {
        if (count == slots.size())
            Grow();
        slots[SlotOf(count++)] = std::move(item);
    }

    // Both throw when the queue is empty.
    T Dequeue()
    {
        T item = Take(0);
        head = SlotOf(1);
        return item;
    }
    T TakeNewest() { return Take(count - 1); }

    void Clear()
    {
        while (!IsEmpty())
            Dequeue();
    }

private:
    size_t SlotOf(size_t index) const
    {
        const size_t slot = head + index;
        return slot < slots.size() ? slot : slot - slots.size();
    }

    T Take(size_t index)
    {
        if (IsEmpty())
            throw std::logic_error("The queue is empty");
        --count;
        return std::exchange(slots[SlotOf(index)], T{});
    }

    void Grow()
    {
        std::rotate(slots.begin(), slots.begin() + head, slots.end());
        head = 0;
        slots.resize(std::max<size_t>(4, 2 * slots.size()));
    }

    std::vector<T> slots;
    size_t head = 0;
    size_t count = 0;
};

} // namespace sawline
