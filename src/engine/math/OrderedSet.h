#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace sawline {

// A small set that is walked in insertion order. Lookups are linear.
template<class T>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> initial)
    {
        for (const T& item : initial)
            insert(item);
    }

    // Both tell whether the set changed.
    bool insert(const T& item)
    {
        if (contains(item))
            return false;
        items.push_back(item);
        return true;
    }
    bool erase(T item) { return std::erase(items, item) > 0; }

    bool contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
    void clear() { items.clear(); }

    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<T> items;
};

} // namespace sawline
