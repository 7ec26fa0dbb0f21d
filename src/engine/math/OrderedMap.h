#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sawline {

// A small map that is walked in insertion order. Lookups are linear, and insertions move the entries.
template<class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() {} // not defaulted, so that a type can hold a map of itself
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    // Null when the key is absent.
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const
    {
        for (const Entry& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const auto& key) const
    {
        const Value* value = Find(key);
        return value ? *value : throw std::out_of_range("The key is not in the map");
    }

    Value& operator[](const Key& key)
    {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value()).second;
    }

    bool contains(const auto& key) const { return Find(key) != nullptr; }
    bool erase(Key key)
    {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<Entry> entries;
};

} // namespace sawline
