/*
 * Parks finished texts in one queue per type and hands them out again, building a new one only
 * when the queue is empty. Get activates a parked text, and Add deactivates it.
 */
#include "ui/effects/FloatingTextsPool.h"

namespace sawline {

FloatingText* FloatingTextsPool::Get(FloatingTextType type)
{
    // A type asked for the first time gets an empty queue here. Texts join at the back, so the one
    // parked longest goes first.
    if (auto& parked = allPools[type]; !parked.empty()) {
        FloatingText& item = *parked.front();
        parked.pop_front();
        item.Object().SetActive(true);
        return &item;
    }
    if (const FloatingTextStyle* style = Config<FloatingTextsConfig>().floatingTextPrefabs.Find(type))
        return &SpawnNewItem(type, *style);
    Log::Error(fmt::format("There are no vfx prefabs by type({0})", ToText(type)));
    return nullptr;
}

void FloatingTextsPool::Add(FloatingText& item)
{
    item.Object().SetActive(false);
    allPools[item.Type].emplace_back(item);
}

void FloatingTextsPool::WarmUp()
{
    const auto& config = Config<FloatingTextsConfig>();
    // The count holds per type: 5 with two styles builds 10 texts.
    for (const auto& [type, style] : config.floatingTextPrefabs)
        for (int i = 0; i < config.warmUpItemsCount; ++i)
            Add(SpawnNewItem(type, style));
}

FloatingText& FloatingTextsPool::SpawnNewItem(FloatingTextType type, const FloatingTextStyle& style)
{
    return Instantiate([&]() -> FloatingText& { return BuildFloatingText(Object(), type, style); });
}

} // namespace sawline
