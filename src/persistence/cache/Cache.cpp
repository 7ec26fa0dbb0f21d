#include "persistence/cache/Cache.h"

namespace sawline {

std::span<const ModulesContainer::Slot> Cache::Slots() const
{
    // Each module with its version.
    static const Slot slots[] = {
        {&Cache::inventory, 1}, {&Cache::trainState, 1}, {&Cache::economyState, 1}, {&Cache::environmentState, 1}};
    return slots;
}

} // namespace sawline
