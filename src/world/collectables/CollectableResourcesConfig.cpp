/*
 * Prepares the pools of tiers and keeps the running totals of the track. The constructor sorts the
 * pools and gathers one tier of each capacity from all of them. Each change to the totals then
 * selects the pool that matches the number of pieces, and the lookups search either that pool or
 * the gathered list.
 */
#include "world/collectables/CollectableResourcesConfig.h"

#include "engine/assets/Assets.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace sawline {

namespace {

using Tier = CollectableResourceTierConfig;

bool HasCapacity(std::span<const Tier> tiers, int capacity)
{
    return std::ranges::find(tiers, capacity, &Tier::Capacity) != tiers.end();
}

} // namespace

void CollectableResourceTierConfig::Validate() const
{
    Require(Capacity >= 1, "Capacity", "must be at least 1");
}

void CollectableResourceTiersPool::Validate() const
{
    // The loop in DropCollectables also relies on this to bring its count down to zero.
    Require(HasCapacity(Tiers, 1), "Tiers", "needs a tier of capacity 1, so that any amount can be split");
}

void CollectableTiers::Validate() const
{
    Require(!allTiers.empty(), "allTiers", "needs at least one pool");
}

CollectableResourcesConfig::CollectableResourcesConfig() : CollectableResourcesConfig(Config<CollectableTiers>()) {}

CollectableResourcesConfig::CollectableResourcesConfig(CollectableTiers data) : allTiers(std::move(data.allTiers))
{
    // The order matters: gathering and pool selection both need sorted pools. Neither list changes
    // after construction, so spans and references to tiers stay valid when another pool comes into
    // force.
    Sort();
    InitializeAllTiers();
    UpdateCurrentTiersPool();
}

void CollectableResourcesConfig::UpdateCollectablesOnTrack(int capacity, double price, int amount)
{
    // Removal passes a negative capacity and amount. The price is per unit: 5 units at 2 in one
    // piece add 5, 10 and 1 to the totals. None of them drops below zero.
    capacityOnTrack = std::max(0, capacityOnTrack + capacity);
    priceOnTrack = std::max(0.0, priceOnTrack + capacity * price);
    collectablesOnTrack = std::max(0, collectablesOnTrack + amount);
    UpdateCurrentTiersPool();
}

void CollectableResourcesConfig::ClearCollectablesOnTrack()
{
    collectablesOnTrack = 0;
    capacityOnTrack = 0;
    priceOnTrack = 0;
    UpdateCurrentTiersPool();
}

const Tier* CollectableResourcesConfig::GetMaxTierByCapacity(int capacity) const
{
    for (const Tier& tier : Tiers())
        if (tier.Capacity <= capacity)
            return &tier;
    return nullptr;
}

// The first tier competes even when it is too large.
const Tier& CollectableResourcesConfig::GetClosestTier(int capacity) const
{
    // With tiers 10, 5 and 1, a capacity of 7 gives 5, but 9 gives 10, which is only 1 away while
    // 5 is 4 away.
    const Tier* closest = &tiers.front();
    for (const Tier& tier : tiers)
        if (tier.Capacity <= capacity && capacity - tier.Capacity < std::abs(capacity - closest->Capacity))
            closest = &tier;
    return *closest;
}

const Tier& CollectableResourcesConfig::GetRandomLowerTier(int capacityThreshold) const
{
    const auto fits = [&](const Tier& tier) { return tier.Capacity <= capacityThreshold; };
    // Counts the tiers that fit, draws how many of them to pass over and takes the next. When none
    // fits, the smallest tier in force is the answer.
    int toSkip = Random::Range(0, static_cast<int>(std::ranges::count_if(tiers, fits)));
    for (const Tier& tier : tiers)
        if (fits(tier) && toSkip-- == 0)
            return tier;
    return MinTier();
}

void CollectableResourcesConfig::Sort()
{
    for (CollectableResourceTiersPool& pool : allTiers)
        std::ranges::stable_sort(pool.Tiers, std::greater(), &Tier::Capacity);
    std::ranges::stable_sort(allTiers, std::less(), &CollectableResourceTiersPool::CollectablesOnTrackThreshold);
}

void CollectableResourcesConfig::InitializeAllTiers()
{
    for (const CollectableResourceTiersPool& pool : allTiers)
        for (const Tier& tier : pool.Tiers)
            if (!HasCapacity(tiers, tier.Capacity))
                tiers.push_back(tier);
}

void CollectableResourcesConfig::UpdateCurrentTiersPool()
{
    // With thresholds 0, 100 and 300 and 150 pieces, the loop stops at 300 and leaves index 1.
    // This works only on pools sorted by threshold.
    for (size_t i = 0; i < allTiers.size() && allTiers[i].CollectablesOnTrackThreshold <= collectablesOnTrack; ++i)
        activeTiers = i;
}

} // namespace sawline
