/*
 * Linear searches for short lists. The item's type follows from the list alone, so an argument may
 * convert to it.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace sawline {

template<class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item)
{
    return std::ranges::find(list, item) != list.end();
}

template<class T>
void AddIfNotExist(std::vector<T>& list, const std::type_identity_t<T>& item)
{
    if (!Contains(list, item))
        list.push_back(item);
}

} // namespace sawline
