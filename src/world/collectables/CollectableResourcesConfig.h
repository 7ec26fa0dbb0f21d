#pragma once

#include "core/helpers/SharedAsset.h"
#include "engine/assets/Describe.h"
#include "engine/math/Vector.h"

#include <span>
#include <vector>

namespace sawline {

// A size of collectable.
struct CollectableResourceTierConfig {
    int Capacity = 1; // the units that it stands for
    Vec2 MinMaxTrackScale{1, 1};

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(CollectableResourceTierConfig, (), (Capacity, MinMaxTrackScale))

// The sizes that are used once that many collectables lie on the track.
struct CollectableResourceTiersPool {
    int CollectablesOnTrackThreshold = 0;
    std::vector<CollectableResourceTierConfig> Tiers;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(CollectableResourceTiersPool, (), (CollectablesOnTrackThreshold, Tiers))

struct CollectableTiers {
    static constexpr auto file = "config/world/CollectableTiers.json";

    std::vector<CollectableResourceTiersPool> allTiers;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(CollectableTiers, (), (allTiers))

// Counts what lies on the track and picks the tiers to match: the more there is, the larger the pieces, so that their
// number stays bounded while their value stays the same.
class CollectableResourcesConfig : public SharedAsset<CollectableResourcesConfig> {
public:
    using Tier = CollectableResourceTierConfig;

    CollectableResourcesConfig();
    explicit CollectableResourcesConfig(CollectableTiers data);

    // For the start of a level.
    void Setup() { ClearCollectablesOnTrack(); }

    // The totals: pieces, units and value.
    int CollectablesOnTrack() const { return collectablesOnTrack; }
    int CapacityOnTrack() const { return capacityOnTrack; }
    double PriceOnTrack() const { return priceOnTrack; }
    void UpdateCollectablesOnTrack(int capacity, double price, int amount);
    void ClearCollectablesOnTrack();

    // The tiers in force, largest first.
    std::span<const Tier> Tiers() const { return allTiers[activeTiers].Tiers; }
    const Tier& MaxTier() const { return Tiers().front(); }
    const Tier& MinTier() const { return Tiers().back(); }

    // The largest tier in force that fits; null only for a capacity below 1.
    const Tier* GetMaxTierByCapacity(int capacity) const;

    // These choose among the tiers of all pools.
    const Tier& GetClosestTier(int capacity) const;
    const Tier& GetRandomLowerTier(int capacityThreshold) const;

private:
    void Sort();
    void InitializeAllTiers();
    void UpdateCurrentTiersPool();

    std::vector<CollectableResourceTiersPool> allTiers;
    std::vector<Tier> tiers; // the first of each capacity
    size_t activeTiers = 0;
    int collectablesOnTrack = 0;
    int capacityOnTrack = 0;
    double priceOnTrack = 0;
};

} // namespace sawline
